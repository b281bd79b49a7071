/*
 * Finds runs and possible moves by comparing type codes, and looks at a piece only to see whether
 * it may take part. checkGem tests the type and then the cell, Streak counts outwards from a cell
 * with the same tests, and isStreak and RunCells build on that count. FindPossibleSwitch tries
 * each swap on the type codes alone and puts them back, so the board ends as it was.
 */
#include "board/data/GemType.h"
#include "board/grid/GemContainer.h"

namespace glacet {

namespace {

/// A special gem's code stands as the colour of one that has none.
bool IsRunType(std::string_view type) {
    return !type.empty() && !GEM_TYPE::IsSkip(type) && type != GEM_TYPE::BRING_DOWN &&
           type != GEM_TYPE::OBSTACLE_COLOR && !GEM_TYPE::IsSpecial(type);
}

/// Codes are a few letters long, and runs compare them too often for a call to compare each pair.
bool IsSameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

bool GemContainer::checkGem(std::string_view type, Cell cell, bool mustBeSwitchable) const {
    return IsRunType(type) && Extends(type, cell, mustBeSwitchable);
}

bool GemContainer::Extends(std::string_view type, Cell cell, bool mustBeSwitchable) const {
    if (!cell.IsVisible() || !IsSameCode(_gemTypes[cell], type)) return false;
    // While the board is being built, a cell has its type before it has its piece.
    const BaseGem* gem = _gems[cell];
    // A compound gem is refused by its piece's type as well as by the code on its cell.
    return !gem || (!gem->isMoving && gem->canPop && !gem->Checked && !gem->isDestroy &&
                    !GEM_TYPE::IsCompound(gem->getType()) && (gem->switchable || !mustBeSwitchable));
}

int GemContainer::Streak(Cell cell, Cell step) const {
    const std::string_view type = getGemInfo(cell.row, cell.col);
    // An empty or hidden cell, or one whose piece cannot take part, counts as 1, which is always
    // short of a run.
    if (!checkGem(type, cell)) return 1;

    // Every test of the type itself has been passed once, for the whole run.
    int length = 1;
    // Counts both ways from the cell, so any cell of a run gives the same length: two matches
    // before it and one after give 4. The walk ends at the edge, as Extends refuses cells out of
    // view.
    for (Cell next = cell - step; Extends(type, next); next = next - step) ++length;
    for (Cell next = cell + step; Extends(type, next); next = next + step) ++length;
    return length;
}

bool GemContainer::isStreak(int row, int col) const {
    return rowStreak(row, col) >= kShortestRun || colStreak(row, col) >= kShortestRun;
}

std::vector<Cell> GemContainer::RunCells(Cell cell) const {
    const std::string_view type = getGemInfo(cell.row, cell.col);
    std::vector<Cell> cells{cell};
    for (const Cell step : {kLeft, kRight, kUp, kDown}) {
        // Streak counts both ways along a line, so left and right pass or fail together. The walk
        // below goes one way only, which lists each cell once: three in a row crossing three in a
        // column give five cells. Without a run, the cell stands alone.
        if (Streak(cell, step) < kShortestRun) continue;
        for (Cell next = cell + step; checkGem(type, next); next = next + step) cells.push_back(next);
    }
    return cells;
}

bool GemContainer::isSwitchable(int row, int col) const {
    const BaseGem* gem = Cell{row, col}.IsVisible() ? getGemAt(row, col) : nullptr;
    return gem && gem->canPop && gem->switchable && !GEM_TYPE::IsSkip(gem->getType());
}

bool GemContainer::FiresWildcard(const BaseGem* wildcard, const BaseGem* partner) {
    return wildcard->getType() == GEM_TYPE::WILDCARD && !partner->color.empty() && !partner->obstacleObject &&
           (GEM_TYPE::IsColor(partner->getType()) || GEM_TYPE::IsSpecial(partner->getType()));
}

// Either piece may complete a run where it lands, so both cells are tested. The second swapArray
// undoes the first and must run whatever the result.
bool GemContainer::MakesRun(Swap swap) {
    swapArray(swap.from, swap.to);
    const bool makesRun = isStreak(swap.from.row, swap.from.col) || isStreak(swap.to.row, swap.to.col);
    swapArray(swap.from, swap.to);
    return makesRun;
}

std::optional<Swap> GemContainer::FindPossibleSwitch() {
    const auto isFree = [this](Cell cell) { return isSwitchable(cell.row, cell.col); };
    for (int row = kBottomRow; row >= Config::START_ROW; --row) {
        for (Cell cell{row, 0}; cell.IsInGrid(); cell = cell + kRight) {
            if (!isFree(cell)) continue;
            // All neighbours are tried, because the swap has to start from the wildcard.
            for (const Cell step : kNeighbourSteps) {
                if (isFree(cell + step) && FiresWildcard(_gems[cell], _gems[cell + step]))
                    return Swap{cell, cell + step};
            }
            // Up and right are enough: a swap to the left or down is the same pair, tried from its
            // other cell.
            for (const Cell step : {kUp, kRight}) {
                if (isFree(cell + step) && MakesRun({cell, cell + step})) return Swap{cell, cell + step};
            }
        }
    }
    return std::nullopt;
}

}  // namespace glacet
