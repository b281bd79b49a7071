/// A place in the grid. Rows 0 to 7 are hidden above the board, and rows 8 to 15 are the board itself.
/// Board units start at the board's top left corner and grow to the right and downwards.
#pragma once

#include <array>
#include <cstdint>

#include "board/data/Config.h"

namespace glacet {

inline constexpr int kGridRows = Config::START_ROW + Config::ROW;
inline constexpr int kBottomRow = kGridRows - 1;

struct Cell {
    int row = -1;
    int col = -1;

    [[nodiscard]] constexpr bool IsInGrid() const {
        return row >= 0 && row < kGridRows && col >= 0 && col < Config::COL;
    }
    [[nodiscard]] constexpr bool IsVisible() const { return IsInGrid() && row >= Config::START_ROW; }

    /// Of the cell's centre, in board units.
    [[nodiscard]] constexpr int X() const { return Config::GEM_WIDTH * col + Config::GEM_WIDTH / 2; }
    [[nodiscard]] constexpr int Y() const {
        return Config::GEM_HEIGHT * (row - Config::START_ROW) + Config::GEM_HEIGHT / 2;
    }

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.row - b.row, a.col - b.col}; }
};

/// A piece that is no lower than this cannot be seen.
inline constexpr int kLastHiddenY = Cell{Config::START_ROW - 1, 0}.Y();

inline constexpr Cell kUp{-1, 0};
inline constexpr Cell kDown{1, 0};
inline constexpr Cell kLeft{0, -1};
inline constexpr Cell kRight{0, 1};
inline constexpr std::array kNeighbourSteps{kUp, kDown, kLeft, kRight};

/// A set of columns, one bit for each.
using ColumnBits = std::uint16_t;
static_assert(Config::COL <= 16);
constexpr ColumnBits ColumnBit(int col) {
    return static_cast<ColumnBits>(1U << col);
}
inline constexpr ColumnBits kAllColumns = (1U << Config::COL) - 1;
/// A set of cells, as the columns of each row.
using CellBits = std::array<ColumnBits, kGridRows>;

namespace detail {
template <int firstRow>
constexpr auto CellsFrom() {
    std::array<Cell, static_cast<std::size_t>((kGridRows - firstRow) * Config::COL)> cells;
    int index = 0;
    for (Cell& cell : cells) {
        cell = {firstRow + index / Config::COL, index % Config::COL};
        ++index;
    }
    return cells;
}
}  // namespace detail

/// Row by row from the top, each from the left.
inline constexpr auto kAllCells = detail::CellsFrom<0>();
inline constexpr auto kVisibleCells = detail::CellsFrom<Config::START_ROW>();

/// A value for every cell of the grid.
template <class T>
class Grid {
public:
    /// The cell must be in the grid.
    T& operator[](Cell cell) { return _cells[cell.row * Config::COL + cell.col]; }
    const T& operator[](Cell cell) const { return _cells[cell.row * Config::COL + cell.col]; }

    [[nodiscard]] auto begin() const { return _cells.begin(); }
    [[nodiscard]] auto end() const { return _cells.end(); }

private:
    std::array<T, kAllCells.size()> _cells{};
};

}  // namespace glacet
