#include "platform/render/Damage.h"

#include <algorithm>

namespace glacet {
namespace {

/// Fine enough that what a pulsing light repaints is little more than its own bounds.
constexpr int kTile = 8;

int TilesFor(int pixels) {
    return (pixels + kTile - 1) / kTile;
}

/// Collects overlapping rectangles, so that no pixel is painted twice.
class TileGrid {
public:
    explicit TileGrid(const PixelRect& area)
        : _area(area),
          _columns(TilesFor(area.right)),
          _rows(TilesFor(area.bottom)),
          _isMarked(static_cast<std::size_t>(_columns) * _rows) {}

    void Mark(const PixelRect& rect) {
        const PixelRect inside = rect.Within(_area);
        if (inside.IsEmpty()) return;
        for (int row = inside.top / kTile; row < TilesFor(inside.bottom); ++row) {
            std::fill(At(inside.left / kTile, row), At(TilesFor(inside.right), row), true);
        }
    }

    /// Each region is a run of marked tiles, taken as far down as it stays whole.
    std::vector<PixelRect> TakeRegions() {
        std::vector<PixelRect> regions;
        for (int top = 0; top < _rows; ++top) {
            for (int left = 0; left < _columns; ++left) {
                if (!*At(left, top)) continue;
                const auto right =
                    static_cast<int>(std::find(At(left, top), At(_columns, top), false) - At(0, top));
                int bottom = top;
                for (; bottom < _rows && std::count(At(left, bottom), At(right, bottom), false) == 0;
                     ++bottom) {
                    std::fill(At(left, bottom), At(right, bottom), false);
                }
                regions.push_back(
                    PixelRect{left * kTile, top * kTile, right * kTile, bottom * kTile}.Within(_area));
            }
        }
        return regions;
    }

private:
    char* At(int column, int row) {
        return _isMarked.data() + static_cast<std::ptrdiff_t>(row) * _columns + column;
    }

    PixelRect _area;
    int _columns;
    int _rows;
    std::vector<char> _isMarked;
};

}  // namespace

// Commands that both lists hold in the same order leave their pixels as they were; all others are damage.
std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after, const PixelRect& area) {
    if (before == after) return {};
    TileGrid grid(area);
    auto unmatched = before.begin();
    for (const DrawCommand& command : after) {
        const auto match = std::find(unmatched, before.end(), command);
        if (match == before.end()) {
            grid.Mark(command.bounds);
            continue;
        }
        for (; unmatched != match; ++unmatched) grid.Mark(unmatched->bounds);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) grid.Mark(unmatched->bounds);
    return grid.TakeRegions();
}

}  // namespace glacet
