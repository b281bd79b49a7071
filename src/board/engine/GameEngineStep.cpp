#include <bit>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"

namespace glacet {
namespace {

constexpr float kDeliverySeconds = 0.6f;

bool CanFall(const BaseGem* gem) {
    return gem && gem->canDrop && !GEM_TYPE::IsSkip(gem->getType());
}

/// Where a column's new pieces enter: its top cell, or the first below any holes and fixed obstacles there.
/// Below the grid if it has nothing else.
Cell EntryOf(const GemContainer& gems, int col) {
    Cell entry{0, col};
    while (gems.getGemAt(entry) && !CanFall(gems.getGemAt(entry))) ++entry.row;
    return entry;
}

/// The row of the column's lowest empty cell, or -1 if it has none.
int LowestEmptyRow(const GemContainer& gems, int col) {
    Cell cell{kBottomRow, col};
    while (cell.IsInGrid() && gems.getGemAt(cell)) cell = cell + kUp;
    return cell.row;
}

/// Whether a piece that can fall stands above the cell.
bool HasFallerAbove(const GemContainer& gems, Cell cell) {
    for (cell = cell + kUp; cell.IsInGrid(); cell = cell + kUp) {
        if (CanFall(gems.getGemAt(cell))) return true;
    }
    return false;
}

}  // namespace

void GameEngine::step() {
    LevelState& level = *_level;
    // The two sliding pieces are on neither cell.
    if (level.turn.isSwapping) return;

    PauseInput();
    level.turn.wasRestarted = level.turn.hasPlayedDropSound = false;
    if (!level.finale.isClearingBoard) DownGem();
    if (level.turn.IsOverlong()) level.gems.CalmEnteringGems();
    const bool isFalling = MoveGems();
    level.obstacleFactory.moveObjectsPosition();
    checkCombo(std::exchange(level.turn.comboGems, {}));
    const bool hasRefilled = createNewGem();
    if (!isFalling && !hasRefilled && !level.turn.wasRestarted && HasLevel()) SettleBoard();
}

/// Any of these phases may change the board, which then has to come to rest again before the next.
void GameEngine::SettleBoard() {
    LevelState& level = *_level;
    const auto startsMerging = [&] {
        level.combineFactory.checkCombineGem();
        return level.turn.checkingCombine > 0;
    };

    GAME_STATE->RUNNING_ENGINE = false;
    level.combineFactory.checkChangeGems(true);
    if (level.turn.wasRestarted || level.combineFactory.isOn > 0 || startsMerging()) return;

    if (_clearConditionBoard->CheckCondition()) {
        if (level.obstacleFactory.hasObstacles()) {
            level.obstacleFactory.clearGame();
            return;
        }
    } else if (SubTurn()) {
        level.obstacleFactory.checkObjectTurn();
        if (level.turn.wasRestarted || startsMerging()) return;
    }
    if (GAME_STATE->HOLD_ENGINE <= 0 && !GAME_STATE->CONTINUE_ON) stopEngine(SubTurn());
}

void GameEngine::DownGem() {
    // This runs at every step. A piece falls within its own column, and most columns are at rest: one has
    // work only where a piece that can fall stands above its lowest empty cell. Such a column is walked from
    // the top, keeping the lowest piece above that can fall. A full column stays full, and is not looked at
    // again, until one of its cells is written.
    GemContainer& gems = Gems();
    ColumnBits& fullColumns = _level->falls.fullColumns;
    fullColumns &= ~gems.TakeWrittenColumns();
    for (int col = 0; col < Config::COL; ++col) {
        if (fullColumns & ColumnBit(col)) continue;
        const int emptyRow = LowestEmptyRow(gems, col);
        if (emptyRow < 0) fullColumns |= ColumnBit(col);
        if (emptyRow < 0 || !HasFallerAbove(gems, {emptyRow, col})) continue;
        Cell faller;
        for (Cell cell{0, col}; cell.IsInGrid(); cell = cell + kDown) {
            BaseGem* gem = gems.getGemAt(cell);
            if (!gem && (GAME_STATE->BLOCK_NEW ? faller.IsVisible() : faller.IsInGrid())) {
                gem = gems.getGemAt(faller);
                StartFall(gem, cell);
            }
            if (CanFall(gem)) faller = cell;
        }
    }
}

void GameEngine::StartFall(BaseGem* gem, Cell to) {
    Gems().removeGemInfo(gem->row, gem->col);
    gem->setPosition(to.row, to.col);
    Gems().addGemInfo(to.row, to.col, gem);

    const bool wasAtRest = std::exchange(gem->destination, to.row) < 0;
    if (wasAtRest) gem->isDrop = false;
}

void GameEngine::StepFall(BaseGem* gem) {
    // The piece's own handlers, such as a sinking obstacle's, hear of the landing first.
    const Cell cell = gem->GridCell();
    switch (gem->move()) {
        case BaseGem::FallStep::Touchdown: return playDropSound(cell.row);
        case BaseGem::FallStep::Landed: return movingEnd(gem, cell.row, cell.col);
        case BaseGem::FallStep::None: return;
    }
}

bool GameEngine::MoveGems() {
    // A fall begins with its piece being written into the cell that it falls to, so only the cells where a
    // piece was left falling at the last step, and those written since, can hold one. Those that a landing
    // writes count at once, and stay for the next step.
    GemContainer& gems = Gems();
    CellBits& stillFalling = _level->falls.fallingCells;
    const CellBits wasFalling = std::exchange(stillFalling, {});
    const CellBits written = gems.TakeWrittenCells();
    bool isFalling = false;
    for (int row = kBottomRow; row >= 0; --row) {
        const auto dueFrom = [&, due = wasFalling[row] | written[row]](int col) {
            const unsigned fromCol = ~(ColumnBit(col) - 1U);
            return static_cast<ColumnBits>((due | gems.WrittenCellsOfRow(row)) & fromCol);
        };
        for (ColumnBits due = dueFrom(0); due; due = dueFrom(std::countr_zero(due) + 1)) {
            const int col = std::countr_zero(due);
            BaseGem* gem = gems.getGemAt(row, col);
            if (!gem || gem->destination < 0) continue;
            StepFall(gem);
            isFalling = true;
            if (gem->destination >= 0) stillFalling[row] |= ColumnBit(col);
        }
    }
    return isFalling;
}

void GameEngine::movingEnd(BaseGem* gem, int row, int col) {
    gem->isDrop = true;
    if (gem->Checked || gem->isDestroy) return;

    if (Gems().isStreak(row, col)) _level->turn.comboGems.push_back(gem);
    CheckBringDown(gem);
}

void GameEngine::playDropSound(int row) {
    // A whole row that lands together would be deafening.
    if (row >= Config::START_ROW && !std::exchange(_level->turn.hasPlayedDropSound, true)) {
        PlaySound(SOUND_TYPE::BLOCK_FALL);
    }
}

bool GameEngine::checkCombo(GemList gems) {
    if (_level->turn.IsEndless()) return false;
    bool hasFoundRun = false;
    for (const BaseGem* gem : gems) {
        if (!gem || Gems().getGemAt(gem->GridCell()) != gem || !Gems().isStreak(gem->row, gem->col)) continue;
        hasFoundRun = true;
        ++GAME_STATE->COMBO;
        ++_level->turn.cascades;
        RemoveGems(gem->GridCell());
    }
    return hasFoundRun;
}

bool GameEngine::createNewGem() {
    if (GAME_STATE->BLOCK_NEW || !HasLevel()) return false;

    bool hasRefilled = false;
    for (int col = 0; col < Config::COL; ++col) {
        const Cell entry = EntryOf(Gems(), col);
        if (!entry.IsInGrid() || Gems().getGemAt(entry)) continue;
        hasRefilled = true;
        BaseGem* gem = Gems().CreateNewRegularGem(entry.row, col);
        if (entry.IsVisible() && CanFall(gem)) {
            // The column has no room above the board, but the piece has to be seen to fall and to land.
            gem->y = kLastHiddenY;
            StartFall(gem, entry);
            StepFall(gem);
        }
        SpawnBringDown(col);
    }
    return hasRefilled;
}

void GameEngine::SpawnBringDown(int col) {
    LevelState::BringDown& bringDown = _level->bringDown;
    if (!_level->model.HasMission(ClearType::BringDown)) return;
    if (bringDown.remainTurn > 0 && !canSpawnBringDownObject()) return;
    if (bringDown.isCreated || !_clearConditionBoard->CanCreateBringDown()) return;

    // Anything but a plain gem would be lost to the level, or be a bring-down piece counted twice.
    const BaseGem* gem = Gems().getGemAt(Config::START_ROW - 1, col);
    if (!gem || !GEM_TYPE::IsColor(gem->getType()) || gem->clearCondition || gem->hasObstacle ||
        gem->obstacleObject) {
        return;
    }
    Gems().changeGemColorAt(gem->row, col, GEM_TYPE::BRING_DOWN);
    _clearConditionBoard->CreateBringDown();
    bringDown.isCreated = true;
}

bool GameEngine::canSpawnBringDownObject() {
    return !std::exchange(_level->bringDown.isChanceChecked, true) && Gems().getBringDownNumber() == 0;
}

void GameEngine::CheckBringDown(BaseGem* gem) {
    GemContainer& gems = Gems();
    if (gem->getType() != GEM_TYPE::BRING_DOWN || gem->obstacleObject ||
        gems.getGemAt(gem->GridCell()) != gem)
        return;
    const BaseGem* destination = gems.getGemAt(gem->GridCell() + kDown);
    if (!destination || destination->getType() != GEM_TYPE::DESTINATION_BLOCK) return;
    if (!gems.checkUnderRow(gem->row, gem->col)) return;

    gem->SlideTo(destination->ScreenPosition(), kDeliverySeconds);
    HoldTurnFor(kDeliverySeconds, [gem] { gem->destroy(); });
    gems.removeGemInfo(gem->row, gem->col);
    gem->row = gem->col = -1;
    _clearConditionBoard->UpdateBringDown();
    gem->pop(false, false, true);
    SetTotalScore(gem, Config::SCORE_BRINGDOWN, {});
    PlaySound(SOUND_TYPE::BRING_DOWN);
    StartEngine();
}

}  // namespace glacet
