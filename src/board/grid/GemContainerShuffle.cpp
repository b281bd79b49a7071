/*
 * Deals the plain gems of the visible board out again among the cells they already fill.
 * shuffleMap first asks whether some colour is common enough and some line of cells long enough,
 * then plans the new layout in a Deal, which breaks up runs in its own copy of the grid. The
 * finished plan is written back in one go, and runs that remain are handed to the engine after a
 * delay. regularGemFilter picks both the gems to collect and the cells to fill, so the two numbers
 * match.
 */
#include <algorithm>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"

namespace glacet {
namespace {

/// By then the dealt gems have flashed, and the player has seen where they are.
constexpr double kRunCheckSeconds = 1;

/// The coloured pieces of the board as they are about to stand. Those that are not dealt keep their cells,
/// but count for runs.
class Deal {
public:
    // Needs one dealt gem for each regular cell, because back() on an empty list is undefined. The
    // list is taken by value, so the caller's copy is not used up.
    Deal(const GemContainer& grid, GemList dealt) {
        for (const Cell cell : kVisibleCells) {
            BaseGem* gem = grid.getGemAt(cell);
            if (GemContainer::regularGemFilter(gem)) {
                _slots.push_back(cell);
                _gems[cell] = dealt.back();
                dealt.pop_back();
            } else if (gem && GEM_TYPE::IsColor(gem->color)) {
                _gems[cell] = gem;
            }
        }
    }

    /// Exchanges gems to break up as many ready-made runs as it can.
    void CheckVertical() {
        for (const Cell slot : _slots) {
            if (IsInRun(slot, kLeft, kRight)) ChangeGem(slot);
            // Tested afresh, since the line above may have put another gem here.
            if (IsInRun(slot, kUp, kDown)) ChangeGem(slot);
        }
    }

    [[nodiscard]] const std::vector<Cell>& Slots() const { return _slots; }
    [[nodiscard]] BaseGem* At(Cell cell) const { return cell.IsVisible() ? _gems[cell] : nullptr; }

private:
    /// The pieces of that colour that follow the cell without a gap.
    [[nodiscard]] int Following(Cell cell, Cell step, const std::string& color) const {
        int count = 0;
        // At gives null outside the visible cells, so the walk stops at the edge of the board as
        // well as at a gap.
        for (Cell next = cell + step; At(next) && At(next)->color == color; next = next + step) ++count;
        return count;
    }

    [[nodiscard]] bool IsInRun(Cell cell, Cell back, Cell forth) const {
        const std::string& color = At(cell)->color;
        return Following(cell, back, color) + 1 + Following(cell, forth, color) >= GemContainer::kShortestRun;
    }

    // Allows one piece of the same colour in line, not two: a pair to the left gives 2 and is
    // refused, and so is one to the left with one above. The count is taken before the swap, so a
    // gem right beside its new cell counts itself, which can only make the test stricter.
    [[nodiscard]] bool WouldStandAlone(const BaseGem* gem, Cell cell) const {
        int kin = 0;
        for (const Cell step : kNeighbourSteps) kin += Following(cell, step, gem->color);
        return kin <= 1;
    }

    // Both gems have to fit their new cells, or the exchange would just move the run elsewhere. If
    // no slot qualifies, nothing changes and the run stays for shuffleMap to find.
    void ChangeGem(Cell cell) {
        const auto other = std::ranges::find_if(_slots, [&](Cell slot) {
            return At(slot)->color != At(cell)->color && !IsInRun(slot, kLeft, kRight) &&
                   !IsInRun(slot, kUp, kDown) && WouldStandAlone(At(slot), cell) &&
                   WouldStandAlone(At(cell), slot);
        });
        if (other != _slots.end()) std::swap(_gems[cell], _gems[*other]);
    }

    Grid<BaseGem*> _gems;
    std::vector<Cell> _slots;
};

/// No gem keeps its place in the list.
GemList shuffleGems(GemList gems) {
    for (int i = static_cast<int>(gems.size()) - 1; i > 0; --i)
        std::swap(gems[i], gems[Random::Shared().Range(0, i)]);
    return gems;
}

}  // namespace

bool GemContainer::shuffleMap() {
    if (!checkSwitchColor() || !checkSwitchArea()) return false;

    Deal deal(*this, shuffleGems(getRegularGems()));
    deal.CheckVertical();
    for (const Cell slot : deal.Slots()) {
        addGemAt(deal.At(slot), slot.row, slot.col);
        deal.At(slot)->normalToBright();
    }

    GemList comboCheck;
    // A loop of its own, because isStreak can judge a cell only once all the gems are back on the
    // grid.
    for (const Cell slot : deal.Slots()) {
        if (isStreak(slot.row, slot.col)) comboCheck.push_back(_gems[slot]);
    }
    if (!comboCheck.empty()) {
        After(this, Seconds(kRunCheckSeconds), [this, comboCheck] { _engine->checkCombo(comboCheck); });
    }
    Config->isSuffleFlag = true;
    return true;
}

bool GemContainer::checkSwitchColor() const {
    std::map<std::string_view, int> counts;
    // The predicate counts as it goes and stops at the first colour that reaches the length of a
    // run.
    return std::ranges::any_of(kVisibleCells, [&](Cell cell) {
        const BaseGem* gem = _gems[cell];
        return gem && !gem->obstacleObject && GEM_TYPE::IsColor(gem->color) &&
               ++counts[gem->color] >= kShortestRun;
    });
}

bool GemContainer::checkSpot(Cell cell) const {
    const BaseGem* gem = cell.IsVisible() ? _gems[cell] : nullptr;
    return gem && gem->switchable && !GEM_TYPE::IsSkip(gem->getType()) &&
           !GEM_TYPE::IsBringDown(gem->getType());
}

bool GemContainer::checkSwitchArea() const {
    const auto startsLongLine = [this](Cell cell, Cell step) {
        int length = 0;
        for (; checkSpot(cell); cell = cell + step) ++length;
        // One cell more than a run: with runs of three, a swap along the line needs a layout such
        // as A A B A. Lines are measured to the right and down only, as each is also tried from
        // its first cell.
        return length > kShortestRun;
    };
    return std::ranges::any_of(kVisibleCells, [&](Cell cell) {
        return startsLongLine(cell, kRight) || startsLongLine(cell, kDown);
    });
}

bool GemContainer::regularGemFilter(const BaseGem* gem) {
    // The grid has hidden rows too; without the visibility test getRegularGems would collect more
    // gems than Deal has slots.
    return gem && GEM_TYPE::IsColor(gem->getType()) && gem->switchable && gem->GridCell().IsVisible() &&
           !gem->obstacleObject && gem->type != GEM_TYPE::OBSTACLE_COLOR && !gem->isDestroy;
}

GemList GemContainer::getRegularGems() const {
    GemList regular;
    std::ranges::copy_if(_gems, std::back_inserter(regular), regularGemFilter);
    return regular;
}

void GemContainer::checkShuffleIndex(BaseGem* gem) {
    if (gem && (gem->x != gem->GridCell().X() || gem->y != gem->GridCell().Y())) {
        gem->setSufflePosition(gem->row, gem->col);
    }
}

}  // namespace glacet
