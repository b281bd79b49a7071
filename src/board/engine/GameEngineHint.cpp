/*
 * Suggests a move by selecting pieces once the player has been left alone for a while. `startHint`
 * arms a countdown, `CountDownHint` runs it down in fixed steps, and `removeHint` disarms it. A
 * possible swap is preferred; failing that, the first visible compound gem is selected.
 */
#include "board/engine/LevelState.h"
#include "platform/core/Clock.h"

namespace glacet {
namespace {

constexpr double kSecondsBeforeHint = 5;
constexpr double kSecondsBetweenHints = 1;

}  // namespace

void GameEngine::removeHint() {
    _level->hint.isArmed = false;
}

void GameEngine::startHint() {
    _level->hint = {.isArmed = true, .secondsLeft = kSecondsBeforeHint};
}

void GameEngine::CountDownHint() {
    LevelState::Hint& hint = _level->hint;
    if (!hint.isArmed) return;
    hint.secondsLeft -= kFixedStep;
    if (hint.secondsLeft > kTimeTolerance) return;

    // Reset even if the board is busy, so a hint that cannot be shown now is tried again a second
    // later.
    hint.secondsLeft = kSecondsBetweenHints;
    if (IsWaitingForTap()) ShowHint();
}

void GameEngine::ShowHint() {
    if (const std::optional<Swap> swap = Gems().FindPossibleSwitch()) return HintSwap(*swap);

    for (BaseGem* compound : _level->combineFactory.getCombineGems()) {
        if (compound->GridCell().IsVisible()) return compound->Select();
    }
}

void GameEngine::HintSwap(Swap swap) {
    GemContainer& gems = Gems();
    if (GemContainer::FiresWildcard(gems.getGemAt(swap.from), gems.getGemAt(swap.to))) {
        gems.getGemAt(swap.from)->Select();
        gems.getGemAt(swap.to)->Select();
        return;
    }

    // The swap is made in the array only, to read the runs it would give, and is taken back below.
    // The piece from `swap.to` now stands at `swap.from`, so it is the mover of that run. The
    // longer run wins.
    gems.swapArray(swap.from, swap.to);
    std::vector<Cell> run = gems.RunCells(swap.from);
    Cell mover = swap.to;
    if (std::vector<Cell> other = gems.RunCells(swap.to); other.size() > run.size()) {
        run = std::move(other);
        mover = swap.from;
    }
    gems.swapArray(swap.from, swap.to);

    // The run's first cell is the one that the mover has yet to reach.
    run.front() = mover;
    for (const Cell cell : run) gems.getGemAt(cell)->Select();
}

}  // namespace glacet
