/// Operations of the first design on a board, which no rule uses any more.
#pragma once

#include "board/grid/GemContainer.h"

namespace glacet {

/// A line of cells in which a run could be made.
struct e_object {
    std::vector<Cell> vec;
    /// 'r' along a row, 'c' along a column.
    char d = 'r';
};

class LegacyGrid {
public:
    explicit LegacyGrid(GemContainer& grid) : _grid(grid) {}

    /// Draws the random cells again until the board has a move; false if it never does.
    bool onRecreateMap();
    /// Writes the board back into the layout, with every gem that can be swapped as a random one.
    void ClearMapData();
    /// Writes one of the lines into the layout, in a colour of which the board has enough.
    void choicePosition(const std::vector<e_object>& lines);

    /// The switchable cells in line with the cell, itself first.
    [[nodiscard]] e_object rowAreaStreak(Cell cell) const { return {AreaStreak(cell, kLeft, kRight), 'r'}; }
    [[nodiscard]] e_object colAreaStreak(Cell cell) const { return {AreaStreak(cell, kUp, kDown), 'c'}; }
    /// The pieces of the runs through this one.
    [[nodiscard]] GemList switchCheck(const BaseGem& gem) const;
    /// The row on which a piece would rest once all below it that can disappear has.
    [[nodiscard]] int getMaxRow(int row, int col) const;

    void chagneGemType(Cell cell, const GemModel* model);
    /// These put a piece on a cell, and leave the piece that was there as it is.
    void switchGemAt(BaseGem* gem, Cell cell) { _grid.addGemAt(gem, cell.row, cell.col); }
    void swichGemforCombine(const BaseGem* oldGem, BaseGem* newGem) {
        switchGemAt(newGem, oldGem->GridCell());
    }

private:
    [[nodiscard]] std::vector<Cell> AreaStreak(Cell cell, Cell back, Cell forth) const;

    GemContainer& _grid;
};

}  // namespace glacet
