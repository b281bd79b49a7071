/*
 * Turns touches into picks, swaps, fired gems and item uses. `ReadTouch` filters the touch and
 * passes each newly entered cell to `OnPressGem`, which offers it to an armed item before ordinary
 * play. A swap runs in two halves: `SwapGems` changes the grid and starts the slide, and
 * `CompleteSwap` judges the result once the pieces have arrived. `press` lasts as long as one
 * touch, while `pick` outlives it, so a swap can be made by a drag or by two taps.
 */
#include <cmath>

#include "ads/IAdvertisementManager.h"
#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"
#include "board/view/t_util.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/ui/UiMgr.h"
#include "pieces/items/BaseHardCurrencyItem.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/device/Input.h"
#include "platform/inject/Container.h"
#include "platform/ui/Pointer.h"

namespace glacet {
namespace {

constexpr float kSwapSeconds = 0.2f;

bool IsFullScreenAdShowing() {
    const auto* ads = Container::Current().TryResolve<IAdvertisementManager>();
    return ads && ads->CheckFullScreenAds();
}

bool IsPopupOpened() {
    UiMgr* ui = CoreServices::Ui();
    return ui && ui->IsPopupOpened();
}

/// A piece that is still on its way or in a run now may be swapped once it is done.
bool IsAtRest(const BaseGem* gem) {
    return gem && gem->skin() && !gem->isMoving && !gem->Checked;
}

}  // namespace

void GameEngine::ReadTouch() {
    LevelState::Press& press = _level->press;
    const std::optional<Vec2> touch = Input::Touch();
    // A spent press stays spent until the finger lifts or a new touch begins, so a touch that has
    // done its work cannot go on to do more.
    if (!touch || Input::TouchBegan()) press = {};
    // A button that lies over the board, such as the tutorial's, has the touch to itself.
    if (touch && Input::TouchBegan() && Pointer::ControlAt(*touch)) press.isSpent = true;
    if (!touch || press.isSpent || IsFullScreenAdShowing()) return;

    if (GLOBAL_QV->isTutorial && !IsPopupOpened()) return ReadTutorialTouch(*touch);
    if (!IsWaitingForTap() || IsPopupOpened()) return;

    const Cell cell = DraggedCell(*touch);
    // A finger resting on a cell is reported once; without the comparison it would press the same
    // piece every frame.
    if (!cell.IsVisible() || cell == press.cell) return;
    press.cell = cell;
    OnPressGem(cell);
}

/// A quick drag can cross several cells in a frame, or cut a corner. It still means the picked piece's
/// neighbour in its direction.
Cell GameEngine::DraggedCell(Vec2 position) const {
    const Cell cell = t_util::CellAt(position);
    const Cell picked = _level->pick.cell;
    if (!picked.IsVisible() || _level->press.cell != picked || cell == picked) return cell;

    const Vec2 drag = position - t_util::ToScreen(picked);
    // A drag of (60, 25) gives the right-hand neighbour, and (20, -50) the one below. At the
    // board's edge the result may not be visible, and `ReadTouch` then drops it.
    if (std::abs(drag.x) > std::abs(drag.y)) return picked + (drag.x > 0 ? kRight : kLeft);
    return picked + (drag.y > 0 ? kUp : kDown);
}

void GameEngine::OnPressGem(Cell cell) {
    BaseGem* gem = Gems().getGemAt(cell);
    if (!gem) return;

    // The order matters: a paid item comes before a booster, and both before play. With a booster
    // armed, a plain piece either takes it or is refused. Other pieces fall through, so a compound
    // gem can still fire, but `SwapGems` turns down any swap.
    if (GAME_STATE->HARD_CURRENCY_ON && BaseHardCurrencyItem::CanAimAt(gem)) return UseInGameItem(cell);
    if (GAME_STATE->MAGIC_TOOL_ON) {
        const bool isPlain = GEM_TYPE::IsColor(gem->getType());
        ForgetPick();
        if (isPlain && gem->hasObstacle) return ShowRefusal(gem);
        if (isPlain && !gem->obstacleObject) return UseMagicTool(cell);
    }

    if (gem->isMoving || gem->Checked || gem->isSelect || GEM_TYPE::IsSkip(gem->getType())) return;
    if (!FireCompoundGem(gem) && gem->switchable) PickOrSwap(gem);
}

bool GameEngine::FireCompoundGem(BaseGem* gem) {
    if (!_level->combineFactory.clickCombineGem(gem->row, gem->col)) return false;

    // Spent at once, so that dragging on from the fired gem does not press its neighbours.
    _level->press.isSpent = true;
    PauseInput();
    gem->reduceHealth(1);
    popGem(gem, false, true);
    _level->obstacleFactory.StartTurn();
    SetSubTurn(true);
    StartEngine();
    return true;
}

void GameEngine::PickOrSwap(BaseGem* gem) {
    removeHint();
    const Swap swap{_level->pick.cell, gem->GridCell()};
    // With nothing picked, `swap.from` is not visible and the test fails, so the tapped piece
    // becomes the pick. A swap that is refused starts the hint's countdown again, since it was
    // stopped above.
    if (isAdjacent(swap.from, swap.to)) {
        if (!SwapGems(swap, false)) startHint();
        return;
    }

    ForgetPick();
    gem->Select();
    _level->pick = {swap.to, t_util::LoadSprite("e_hard_currency_box")};
    t_util::set2dkPosition(_level->pick.frame, static_cast<float>(gem->x), static_cast<float>(gem->y),
                           Depth::kMark);
}

void GameEngine::ForgetPick() {
    const LevelState::Pick pick = std::exchange(_level->pick, {});
    Destroy(pick.frame);
    if (BaseGem* gem = Gems().getGemAt(pick.cell)) gem->unselect();
}

bool GameEngine::isAdjacent(Cell a, Cell b) {
    // Row and column distances must add up to 1: (3,4) and (3,5) are adjacent, but (3,4) and (4,5)
    // give 2, and a cell with itself gives 0.
    return a.IsVisible() && b.IsVisible() && std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

bool GameEngine::SwapGems(Swap swap, bool isUndo) {
    LevelState& level = *_level;
    BaseGem* first = level.gems.getGemAt(swap.from);
    BaseGem* second = level.gems.getGemAt(swap.to);
    // Nothing may refuse the way back, or a swap that made no run would stand.
    if (!isUndo) {
        if (GAME_STATE->MAGIC_TOOL_ON || (GLOBAL_QV->isTutorial && level.turn.tutoTouchCnt > 0)) return false;
        // A swap that has only to wait keeps the pick for the next tap; one that can never be made drops it.
        if (!IsAtRest(first) || !IsAtRest(second)) return false;
        ForgetPick();
        if (!first->switchable || !second->switchable) return false;
        level.press.isSpent = true;
    }

    PauseInput();
    _magicToolList.lockList();
    SetStartTurn(true);
    level.combineFactory.showArea(-1, -1);
    level.turn.isSwapping = first->isSelect = second->isSelect = true;
    // The grid is swapped before the pieces have moved on the screen. `isSwapping` and `isSelect`
    // mark the time between, and `CompleteSwap` clears both.
    level.gems.swapArray(swap.from, swap.to);
    level.gems.swapGem(swap.from, swap.to);
    ++GLOBAL_QV->isTouchGem;
    ++level.turn.tutoTouchCnt;

    first->SlideTo(t_util::ToScreen(swap.to), kSwapSeconds);
    second->SlideTo(t_util::ToScreen(swap.from), kSwapSeconds);
    After(Level(), Seconds(kSwapSeconds), [=, this] { CompleteSwap(swap, first, second, isUndo); });
    PlaySound(isUndo ? SOUND_TYPE::CANT_MOVE : SOUND_TYPE::BLOCK_SWITCH);
    return true;
}

void GameEngine::CompleteSwap(Swap swap, BaseGem* first, BaseGem* second, bool isUndo) {
    LevelState& level = *_level;
    const auto arrive = [](BaseGem* gem, Cell cell) {
        gem->setSufflePosition(cell.row, cell.col);
        gem->isSelect = false;
        if (gem->hasObstacle && gem->obstacleObject)
            gem->obstacleObject->setKilletTextPosition(cell.row, cell.col);
    };
    const auto isInRun = [&](const BaseGem* gem) {
        return !gem->isDestroy && level.gems.isStreak(gem->row, gem->col);
    };
    level.turn.isSwapping = false;
    arrive(first, swap.to);
    arrive(second, swap.from);

    // A swap back ends here without being judged, or it would be undone again without end. The
    // same goes if either piece was destroyed on the way.
    if (isUndo || first->isDestroy || second->isDestroy) {
        SetSubTurn(false);
        return justStopEngine();
    }
    // Tried both ways round, as either piece may be the wildcard, and before the runs, as this
    // swap needs none.
    if (FireWildcard(first, second) || FireWildcard(second, first)) return;

    if (isInRun(first) || isInRun(second)) {
        SpendMove();
        level.obstacleFactory.switched();
        if (isInRun(first)) RemoveGems(swap.to);
        // Asked again here, because removing the first piece's run may have destroyed the second
        // piece too.
        if (isInRun(second)) RemoveGems(swap.from);
        CheckBringDown(first);
        CheckBringDown(second);
        StartEngine();
    } else {
        // No move has been spent on this path, so the way back has nothing to refund.
        SwapGems(swap, true);
    }
    CheckSwapStep();
}

bool GameEngine::FireWildcard(BaseGem* wildcard, const BaseGem* partner) {
    if (!GemContainer::FiresWildcard(wildcard, partner)) return false;
    SpendMove();
    // The wildcard takes its partner's colour before it is destroyed. `destroyGems` leaves the
    // engine running, so the caller returns without starting it.
    wildcard->setColor(partner->color);
    destroyGems({wildcard}, false);
    GLOBAL_QV->isWildGo = true;
    return true;
}

void GameEngine::SpendMove() {
    TakeMove();
    SetMove(true);
}

}  // namespace glacet
