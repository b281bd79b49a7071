/*
 * Works directly on the layout and pieces of a GemContainer that it does not own, which must
 * outlive it. Some operations write layout cells in _map, from which a board can be drawn again;
 * others only measure lines, runs and resting rows.
 */
#include "board/grid/legacy/LegacyGrid.h"

#include "board/data/GemType.h"

namespace glacet {
namespace {
// Ends the search on a layout that can never give a move. The board then stays as the last draw
// left it.
constexpr int kMostRedraws = 1000;
}

bool LegacyGrid::onRecreateMap() {
    for (int redraw = 0; redraw < kMostRedraws; ++redraw) {
        _grid.reCreateMap();
        if (_grid.checkPossibleSwitch()) return true;
    }
    return false;
}

void LegacyGrid::ClearMapData() {
    for (const Cell cell : kAllCells) {
        // Reset before the piece is looked up, so an empty cell ends with a default entry and not
        // an old one.
        LayoutCell& layout = _grid._map[cell] = {};
        const BaseGem* gem = _grid.getGemAt(cell);
        if (!gem) continue;

        const std::string& code = gem->getType();
        // A coloured piece that cannot be swapped keeps its own code and so its colour.
        const bool isRandom = (GEM_TYPE::IsColor(code) && gem->switchable) || GEM_TYPE::IsSpecial(code);
        layout.code = isRandom ? LayoutCell::kRandom : code;
        layout.health = gem->health;
    }
}

void LegacyGrid::choicePosition(const std::vector<e_object>& lines) {
    if (lines.empty()) return;
    Random& random = _grid._random;
    std::vector<Cell> cells = random.Pick(lines).vec;
    // The gap leaves a move to make, in place of a ready-made run.
    if (std::ssize(cells) > GemContainer::kShortestRun) cells.erase(cells.begin() + random.Range(1, 3));

    std::vector<std::string> colors;
    for (const auto& [color, count] : _grid.getGemColorList()) {
        // Compared with the cells left after the gap is taken out. If no colour is common enough,
        // the layout is not touched.
        if (GEM_TYPE::IsColor(color) && count >= std::ssize(cells)) colors.push_back(color);
    }
    if (colors.empty()) return;

    const std::string& color = random.Pick(colors);
    for (const Cell cell : cells)
        _grid._map[cell] = {.code = color, .color = color, .health = _grid.getGemAt(cell)->health};
}

// The order is not that of the line: from column 3, with columns 1 to 5 free, a row gives 3, 2, 1,
// 4, 5. The starting cell goes in without a check.
std::vector<Cell> LegacyGrid::AreaStreak(Cell cell, Cell back, Cell forth) const {
    std::vector<Cell> cells{cell};
    for (const Cell step : {back, forth}) {
        for (Cell next = cell + step; _grid.checkSpot(next); next = next + step) cells.push_back(next);
    }
    return cells;
}

GemList LegacyGrid::switchCheck(const BaseGem& gem) const {
    GemList gems;
    if (!_grid.isStreak(gem.row, gem.col)) return gems;
    for (const Cell cell : _grid.RunCells(gem.GridCell())) gems.push_back(_grid.getGemAt(cell));
    return gems;
}

// Starts from the lowest piece that is not a skip, then goes up one row for each piece below the
// given row that cannot disappear. With pieces down to row 15 and such a piece on row 13, the
// result is 14, or 13 if row 14 holds a skip.
int LegacyGrid::getMaxRow(int row, int col) const {
    const auto isSkip = [&](int at) {
        return _grid.getGemAt(at, col) && GEM_TYPE::IsSkip(_grid.getGemAt(at, col)->getType());
    };

    int lowest = kBottomRow;
    for (int at = row; at <= kBottomRow; ++at) {
        if (_grid.getGemAt(at, col) && !isSkip(at)) lowest = at;
    }
    int rest = lowest;
    for (int at = row + 1; at <= lowest; ++at) {
        if (_grid.getGemAt(at, col) && _grid.getGemAt(at, col)->noDisappear) --rest;
    }
    while (isSkip(rest)) --rest;
    return rest;
}

void LegacyGrid::chagneGemType(Cell cell, const GemModel* model) {
    BaseGem* gem = _grid.getGemAt(cell);
    if (!gem) return;
    gem->setModel(model, true, _grid._parent);
    // The container keeps the type apart from the piece, so both have to change together. The
    // model must not be null.
    _grid._gemTypes[cell] = model->gem_type;
}

}  // namespace glacet
