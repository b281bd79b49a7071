/*
 * Turns runs of pieces into points, broken pieces and special gems, and merges two special gems
 * into a compound one. A run is gathered from one cell; if it earns a special gem its pieces merge
 * into an anchor, otherwise they are destroyed. Health, Checked, isDestroy and holdingEngine on
 * the pieces tell these paths what has been hit already and what still pops. A completed pop
 * removes a spent piece or frees a surviving one, then starts the engine again.
 */
#include <algorithm>

#include <fmt/core.h>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"
#include "board/view/t_util.h"

namespace glacet {
namespace {

constexpr float kMergeSeconds = 0.2f;
constexpr int kLineBombRun = 4;
constexpr int kWildcardRun = 5;
/// The break sounds rise with the cascade up to here.
constexpr int kHighestCombo = 8;

/// Gathers every piece that runs connect to a cell, and marks each with the lengths of the runs through it.
/// The marks last as long as this does.
class Match {
public:
    Match(const GemContainer& grid, Cell start) : _grid(grid) {
        Walk(start, kRight);
        Walk(start, kDown);
    }
    // The destructor of a copy would wipe the marks while the first object still relies on them.
    Match(const Match&) = delete;
    ~Match() {
        // A mark is only ever set together with Add, so this clears them all. The next search
        // depends on it, because Walk takes a length above 0 as already visited.
        for (BaseGem* gem : _gems) gem->rowLen = gem->colLen = 0;
    }

    /// The piece of the starting cell comes first.
    [[nodiscard]] const GemList& Gems() const { return _gems; }
    /// The piece whose runs decide which special gem the match earns.
    [[nodiscard]] const BaseGem& Shape() const {
        // In an L with two arms of three, the corner carries 3 and 3 and so decides. On a tie the
        // piece gathered first wins. The list holds at least the starting piece, so the result can
        // be dereferenced.
        return **std::ranges::max_element(_gems, {},
                                          [](const BaseGem* gem) { return gem->rowLen + gem->colLen; });
    }

private:
    // Measures the run through a cell along one axis, then turns to the other axis at each further
    // piece of it, which follows bends and crossings. The cell must hold a piece.
    void Walk(Cell cell, Cell along) {
        const bool isRow = along == kRight;
        int BaseGem::*length = isRow ? &BaseGem::rowLen : &BaseGem::colLen;
        BaseGem* gem = _grid.getGemAt(cell);
        if (gem->*length > 0) return;

        gem->*length = isRow ? _grid.rowStreak(cell.row, cell.col) : _grid.colStreak(cell.row, cell.col);
        Add(gem);
        // Too short a run still leaves its own piece in the list, but its neighbours are not
        // taken.
        if (gem->*length < GemContainer::kShortestRun) return;

        // Both directions are needed, since the cell may lie in the middle of its run.
        for (const Cell step : {Cell{0, 0} - along, along}) {
            for (Cell next = cell + step; _grid.checkGem(gem->color, next); next = next + step) {
                // The whole length is written here, so a neighbour is not measured again along
                // this axis.
                _grid.getGemAt(next)->*length = gem->*length;
                Add(_grid.getGemAt(next));
                Walk(next, isRow ? kDown : kRight);
            }
        }
    }

    void Add(BaseGem* gem) {
        // A piece at a crossing is reached by its row and by its column, but must be hit once. A
        // vector keeps the order of finding, which puts the starting piece first.
        if (std::ranges::find(_gems, gem) == _gems.end()) _gems.push_back(gem);
    }

    const GemContainer& _grid;
    GemList _gems;
};

struct Reward {
    std::string_view code;
    int points = 0;
};

// The order of the tests ranks the rewards: a row of 5 earns the wildcard even if a column crosses
// it, and a crossing comes before a line bomb. A row of 4 with a column of 1 gives the horizontal
// bomb.
std::optional<Reward> RewardFor(int rowLen, int colLen) {
    if (std::max(rowLen, colLen) >= kWildcardRun) return Reward{GEM_TYPE::WILDCARD, Config::SCORE_COLOR_BOMB};
    if (std::min(rowLen, colLen) >= GemContainer::kShortestRun)
        return Reward{GEM_TYPE::CRUCIFY_BOMB, Config::SCORE_CROSS};
    if (rowLen == kLineBombRun) return Reward{GEM_TYPE::HORIZONTAL_BOMB, Config::SCORE_LINE_BOMB};
    if (colLen == kLineBombRun) return Reward{GEM_TYPE::VERTICAL_BOMB, Config::SCORE_LINE_BOMB};
    return std::nullopt;
}

/// The piece whose place the special gem takes: one that this hit ends and, if it can be helped, no goal
/// piece.
BaseGem* FindAnchor(const GemList& run) {
    auto anchor = std::ranges::find_if(
        run, [](const BaseGem* gem) { return gem->health == 1 && !gem->clearCondition; });
    // A goal piece is taken only as second choice. A piece with more than 1 health would survive
    // the hit and keep its cell, so without any at 1 there is no anchor.
    if (anchor == run.end()) anchor = std::ranges::find(run, 1, &BaseGem::health);
    return anchor == run.end() ? nullptr : *anchor;
}

bool IsBlocker(const BaseGem* gem) {
    return gem->color == GEM_TYPE::OBSTACLE_COLOR;
}

bool IsFreeToCombine(const BaseGem* gem) {
    return gem && !gem->isDestroy && !gem->Checked && gem->switchable && gem->GridCell().IsVisible() &&
           GEM_TYPE::IsSingleSpecial(gem->getType());
}

}  // namespace

// Collects over the whole merge, so that the score and the ice sound are given once rather than
// per piece.
struct GameEngine::MergeTally {
    int points = 0;
    bool hasBrokenIce = false;
    GemList sliding;
};

void GameEngine::RemoveGems(Cell cell) {
    removeHint();
    GemList run;
    int rowLen = 0;
    int colLen = 0;
    {
        // The block ends the match, and with it the marks, before any piece is removed. The list
        // and both lengths are copied out because of that.
        const Match match(Gems(), cell);
        run = match.Gems();
        rowLen = match.Shape().rowLen;
        colLen = match.Shape().colLen;
    }
    if (!MakeSpecialGem(run.front(), run, rowLen, colLen)) destroyGems(std::move(run), false);
}

// Returns false before it has touched the board, so the caller can still destroy the run. True
// means that the run has been dealt with.
bool GameEngine::MakeSpecialGem(BaseGem* start, const GemList& run, int rowLen, int colLen) {
    if (_level->turn.IsOverlong()) return false;
    const std::optional<Reward> reward = RewardFor(rowLen, colLen);
    BaseGem* anchor = FindAnchor(run);
    if (!reward || !anchor ||
        CurGameLevel < GemDataManager::getInstance().getModel(reward->code)->unlock_gid) {
        return false;
    }

    LevelState& level = *_level;
    // The cell is noted before the merge, then emptied of the anchor before the special gem is
    // written into it.
    const Cell cell = anchor->GridCell();
    BaseGem* special = level.combineFactory.createCombineGem(reward->code, start->color, cell.row, cell.col);
    Merge(anchor, run);
    SetTotalScore(special, reward->points, start->color);
    level.gems.removeGem(anchor);
    level.gems.addGemAt(special, cell.row, cell.col);
    StartEngine();
    return true;
}

void GameEngine::Merge(BaseGem* anchor, const GemList& run) {
    MergeTally tally;
    // The anchor is part of the run too, and this mark keeps the loop below from hitting it again.
    anchor->Checked = true;
    anchor->reduceHealth(1);
    addCollect(anchor);
    updateBreakingGem(anchor);
    anchor->clearObstacle();
    // The answer is the number of layers left, so 0 is a hit as well and a negative number means
    // that there was no ice.
    tally.hasBrokenIce = Ice().breakIce(anchor->row, anchor->col, anchor->getDamage()) >= 0;
    if (GEM_TYPE::IsSpecial(anchor->getType())) {
        StartPop(anchor, false);
        tally.points = WithCombo(Config::SCORE_BASIC);
    }

    for (BaseGem* gem : run) {
        if (!gem->extract && !gem->Checked && !gem->isDestroy) MergePiece(gem, anchor, tally);
    }
    // The turn is held for the 0.2 seconds of the slide, and the pieces are removed only when it
    // is over.
    HoldTurnFor(kMergeSeconds, [this, sliding = std::move(tally.sliding)] {
        for (BaseGem* gem : sliding) Gems().removeGem(gem);
    });

    if (tally.hasBrokenIce) _clearConditionBoard->UpdateClearOil();
    if (tally.points > 0) SetTotalScore(anchor, tally.points, run.back()->color);
    PlaySound(SOUND_TYPE::BREAK_BLOCK);
    if (tally.hasBrokenIce) PlaySound(SOUND_TYPE::BREAK_ICE);
}

void GameEngine::MergePiece(BaseGem* gem, const BaseGem* anchor, MergeTally& tally) {
    gem->Checked = true;
    const bool isSpent = gem->reduceHealth(1);
    addCollect(gem);
    gem->clearObstacle();
    if (Ice().breakIce(gem->row, gem->col, gem->getDamage()) >= 0) {
        tally.points += WithCombo(Config::SCORE_ICE);
        tally.hasBrokenIce = true;
    }
    // A piece with health left pops without the basic points and stays on the board, but the ice
    // under it has been hit already.
    if (!isSpent) return StartPop(gem, false);

    // With the anchor at row 4, column 2, a plain piece at row 4, column 5 slides into it, while
    // one at row 6, column 5 pops where it is. Goal pieces and special ones pop too.
    const bool isInLine = gem->row == anchor->row || gem->col == anchor->col;
    if (isInLine && !gem->clearCondition && !GEM_TYPE::IsSpecial(gem->getType())) {
        gem->SlideTo(t_util::ToScreen(anchor->GridCell()), kMergeSeconds);
        tally.sliding.push_back(gem);
    } else {
        updateBreakingGem(gem);
        StartPop(gem, false);
    }
    tally.points += WithCombo(Config::SCORE_BASIC);
    _level->combineFactory.checkDestory(gem);
}

void GameEngine::destroyGems(GemList bucket, bool special) {
    std::erase(bucket, nullptr);
    if (!HasLevel() || bucket.empty()) return;

    int points = 0;
    bool hasBrokenIce = false;
    std::string_view scoreColor;
    for (BaseGem* gem : bucket) {
        if (gem->Checked || gem->isDestroy || !gem->canPop) continue;

        const bool isSpent = gem->reduceHealth(1);
        // This only looks for ice, to choose the sound. The ice is broken later, by way of popGem.
        hasBrokenIce = hasBrokenIce || (isSpent && !IsBlocker(gem) && Ice().getIceAt(gem->row, gem->col));
        // Such a piece loses health and its obstacle, but is neither popped nor scored.
        if (gem->extract) {
            gem->clearObstacle();
            continue;
        }
        hasBrokenIce = hasBrokenIce || gem->clearCondition;
        gem->Checked = true;
        popGem(gem, special, false);
        gem->clearObstacle();
        points += WithCombo(Config::SCORE_BASIC);
        _level->combineFactory.checkDestory(gem);
        if (!gem->color.empty()) scoreColor = gem->color;
    }

    if (points > 0) SetTotalScore(bucket.front(), points, scoreColor);
    const int combo = GAME_STATE->COMBO;
    PlaySound(
        fmt::format("{}_{}", SOUND_TYPE::BREAK_BLOCK, combo <= kHighestCombo ? combo + 1 : kHighestCombo));
    if (hasBrokenIce) PlaySound(SOUND_TYPE::BREAK_ICE);
    StartEngine();
}

void GameEngine::popGem(BaseGem* gem, bool special, bool combine) {
    if (!HasLevel() || gem->isDestroy) return;
    if (gem->health <= 0) {
        addCollect(gem);
        updateBreakingGem(gem);
        if (!IsBlocker(gem)) updateBottomOil(gem);
    }
    // A compound gem pops itself.
    if (!combine) StartPop(gem, special);
}

void GameEngine::StartPop(BaseGem* gem, bool special) {
    if (gem->holdingEngine || gem->isDestroy) return;
    // The flag is set before the pop, which may complete within the call and clear it. Only a
    // spent piece holds the engine, and a second pop is turned away meanwhile.
    gem->holdingEngine = gem->health <= 0;
    // Removing the handler first keeps it registered once, however often a surviving piece pops.
    gem->onCompleteEvent.Remove(this, &GameEngine::OnPopComplete);
    gem->onCompleteEvent.Add(this, &GameEngine::OnPopComplete);
    gem->pop(false, special, true);
    // Every pop completes at once but that of a special gem that has fired before, which never would.
    if (gem->holdingEngine) OnPopComplete(gem);
}

void GameEngine::OnPopComplete(BaseGem* gem) {
    if (!gem->IsAlive()) return;
    gem->onCompleteEvent.Remove(this, &GameEngine::OnPopComplete);
    gem->holdingEngine = false;

    if (gem->health <= 0) {
        Gems().removeGem(gem);
    } else {
        // A survivor can be hit again from here on, and is offered to the next step in case it now
        // stands in a run.
        gem->Checked = false;
        gem->unselect();
        if (!gem->obstacleObject) _level->turn.comboGems.push_back(gem);
    }
    StartEngine();
}

void GameEngine::addCollect(const BaseGem* gem) {
    // The gem that an obstacle has made its own has no colour to the player.
    if (HasLevel() && !IsBlocker(gem)) _clearConditionBoard->AddCollect(gem->getType());
}

// Callers reduce the health first, since the goal moves on only when none is left.
void GameEngine::updateBreakingGem(const BaseGem* gem) {
    if (!HasLevel() || !gem->clearCondition) return;
    SetTotalScore(gem, Config::SCORE_ICE, {});
    if (gem->health <= 0) _clearConditionBoard->UpdateBreakingGem();
}

// With 1 layer left this scores but leaves the goal alone, with 0 it does both, and with a
// negative answer neither.
void GameEngine::updateBottomOil(const BaseGem* gem) {
    if (!gem || gem->health > 0) return;
    const int layersLeft = Ice().breakIce(gem->row, gem->col, gem->getDamage());
    if (layersLeft >= 0) SetTotalScore(gem, Config::SCORE_ICE, {});
    if (layersLeft == 0) _clearConditionBoard->UpdateClearOil();
}

bool GameEngine::checkingCombine(BaseGem* gem, BaseGem* gem2) {
    if (!IsFreeToCombine(gem) || !IsFreeToCombine(gem2) || _level->combineFactory.CHANGING > 0) return false;

    t_util::PlayEffect("CreateBubble", gem->ScreenPosition());
    // The marks keep other hits off the pair while it slides.
    gem->Checked = gem2->Checked = true;
    gem2->SlideTo(gem->ScreenPosition(), kMergeSeconds);
    // The callback owns the hold on checkingCombine, so SettleBoard waits for the merge before it
    // goes on to end the turn.
    HoldTurnFor(kMergeSeconds, [this, gem, gem2, merging = Hold(Level(), _level->turn.checkingCombine)] {
        CompleteCombine(gem, gem2);
    });
    return true;
}

void GameEngine::CompleteCombine(BaseGem* gem, BaseGem* gem2) {
    // The pair is tested again, because the board may have changed during the slide.
    if (gem->isDestroy || gem2->isDestroy) {
        // An obstacle has taken one of the pair along meanwhile.
        gem->Checked = gem2->Checked = false;
        return gem2->setSufflePosition(gem2->row, gem2->col);
    }

    LevelState& level = *_level;
    BaseGem* compound = level.combineFactory.createDoubleCombineGem(gem2, gem, gem->row, gem->col);
    level.gems.removeGem(gem);
    level.gems.removeGem(gem2);
    level.gems.addGemAt(compound, gem->row, gem->col);
    SetTotalScore(gem, Config::SCORE_COMBINE, gem->color);
}

}  // namespace glacet
