/*
 * Answers questions about the board's pieces and goals, and plays the closing wave. The goal
 * counts add the pieces still queued to those on the grid, so a goal does not look finished while
 * some of its pieces have yet to enter. The filters share one test of whether a piece is free and
 * differ in the kinds they admit. clearFinale sets a timer for each plain gem and one for the
 * event that ends the wave.
 */
#include <algorithm>

#include "board/data/GemType.h"
#include "board/grid/DiagonalWave.h"
#include "board/grid/GemContainer.h"
#include "platform/anim/Routine.h"

namespace glacet {
namespace {

constexpr double kFinaleTailSeconds = 1;

bool IsLiveGoal(const BaseGem* gem) {
    return gem && gem->clearCondition && gem->health > 0 && !GEM_TYPE::IsSkip(gem->getType());
}

// A bring-down piece counts as free even when it cannot pop; the other conditions hold for it too.
bool IsFree(const BaseGem* gem) {
    return gem && gem->GridCell().IsVisible() && !gem->Checked && !gem->obstacleObject && !gem->hasObstacle &&
           (gem->canPop || GEM_TYPE::IsBringDown(gem->getType()));
}

}  // namespace

int GemContainer::QueuedGoalHealth() const {
    int health = 0;
    for (const auto& queue : _keepingMap) {
        // A goal queued without a health still takes one hit, so it counts as 1: queued goals with
        // health 0 and 3 make 4.
        for (const LayoutCell& cell : queue) health += cell.isGoal ? std::max(cell.health, 1) : 0;
    }
    return health;
}

int GemContainer::checkClearGem() const {
    int health = QueuedGoalHealth();
    for (const BaseGem* gem : _gems) health += IsLiveGoal(gem) ? gem->health : 0;
    return health;
}

// A goal on the board counts once here, whatever its health, while a queued one counts with its
// full health. One with health 3 adds 3 while queued and 1 once on the board.
int GemContainer::getClearGemAmount() const {
    return QueuedGoalHealth() + static_cast<int>(std::ranges::count_if(_gems, IsLiveGoal));
}

int GemContainer::getBringDownNumber() const {
    return static_cast<int>(std::ranges::count_if(_gems, [](const BaseGem* gem) {
        return gem && gem->row >= Config::START_ROW - 1 && GEM_TYPE::IsBringDown(gem->getType());
    }));
}

// Empty cells below decide nothing, a skip piece marks the end of the column, and any other piece
// blocks. Two rows above the bottom, an empty cell and then a skip piece give true, but two empty
// cells give false.
bool GemContainer::checkUnderRow(int row, int col) const {
    bool isAtBottom = row == kBottomRow;
    for (int below = row + 1; below <= kBottomRow; ++below) {
        const BaseGem* gem = getGemAt(below, col);
        if (!gem) continue;
        if (!GEM_TYPE::IsSkip(gem->getType())) return false;
        isAtBottom = true;
    }
    return isAtBottom;
}

int GemContainer::getBottomRowOfBlast(int row, int col) const {
    int bottom = row;
    for (int below = row + 1; below <= kBottomRow; ++below) {
        const BaseGem* gem = getGemAt(below, col);
        if (!gem || GEM_TYPE::IsSkip(gem->getType())) continue;
        bottom = below;
        // The tire stops the blast but is itself reached, so its row is the answer.
        if (gem->type == GEM_TYPE::OBSTACLE_WORN_TIRE) break;
    }
    return bottom;
}

bool GemContainer::checkFilter(const BaseGem* gem) {
    return IsFree(gem) && (GEM_TYPE::IsColor(gem->getType()) || GEM_TYPE::IsBringDown(gem->getType()));
}

bool GemContainer::checkFilter2(const BaseGem* gem) {
    return checkFilter(gem) || (IsFree(gem) && GEM_TYPE::IsSpecial(gem->getType()));
}

GemList GemContainer::getOnBoardGemOf(int filter) const {
    GemList gems;
    // Any other filter number gives an empty list.
    if (filter == 1 || filter == 2) {
        std::ranges::copy_if(_gems, std::back_inserter(gems), filter == 1 ? checkFilter : checkFilter2);
    }
    return gems;
}

std::map<std::string, int> GemContainer::getGemColorList() const {
    std::map<std::string, int> counts;
    for (const Cell cell : kVisibleCells) {
        if (_gems[cell] && !_gems[cell]->color.empty()) ++counts[_gems[cell]->color];
    }
    return counts;
}

void GemContainer::ForVisible(bool withObstacle, void (BaseGem::*action)()) {
    for (const Cell cell : kVisibleCells) {
        if (BaseGem* gem = _gems[cell]; gem && gem->hasObstacle == withObstacle) (gem->*action)();
    }
}

void GemContainer::clearFinale() {
    // Timed from the last plain gem of the scan, which stands on the lowest row that has one: no pop of the
    // wave starts more than 0.6 s after it, so every one is over before the tail is.
    double lastMetDelay = 0;
    for (const Cell cell : kVisibleCells) {
        BaseGem* gem = _gems[cell];
        if (!gem) continue;
        gem->unselect();
        if (!GEM_TYPE::IsColor(gem->getType())) continue;
        // A gem two rows below START_ROW in column 3 pops after 0.5 s. If it is the last one met,
        // the event comes at 1.5 s; with no plain gem at all, it comes after 1 s.
        lastMetDelay = WaveDelay(cell);
        After(this, Seconds(lastMetDelay), [this, gem] { clearPop(gem); });
    }
    After(this, Seconds(lastMetDelay + kFinaleTailSeconds), [this] { clEvent.Raise(); });
}

void GemContainer::clearPop(BaseGem* gem) {
    gem->health = 0;
    gem->pop(false, false, false);
    // Added only now, so that the piece goes when it has shrunk, not when its pop begins.
    gem->onCompleteEvent.Add(this, &GemContainer::removeGem);
}

}  // namespace glacet
