#include "platform/render/Damage.h"

#include <algorithm>
#include <utility>

namespace glacet {
namespace {

/// Fine enough that what a pulsing light repaints is little more than its own bounds.
constexpr int kTile = 8;

int TilesFor(int pixels) {
    return (pixels + kTile - 1) / kTile;
}

PixelRect Bounding(const PixelRect& one, const PixelRect& other) {
    if (one.IsEmpty()) return other;
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

}  // namespace

// Commands that both lists hold in the same order leave their pixels as they were; all others are damage.
// Equal lists mark nothing, so they need no comparison of their own first.
std::span<const PixelRect> DamageFinder::Find(const DrawList& before, const DrawList& after,
                                              const PixelRect& area) {
    _regions.clear();
    if (area != _area) {
        _area = area;
        _columns = TilesFor(area.right);
        _rows = TilesFor(area.bottom);
        _isMarked.assign(static_cast<std::size_t>(_columns) * _rows, false);
    }
    auto unmatched = before.begin();
    for (const DrawCommand& command : after) {
        const auto match = std::find(unmatched, before.end(), command);
        if (match == before.end()) {
            Mark(command.bounds);
            continue;
        }
        for (; unmatched != match; ++unmatched) Mark(unmatched->bounds);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) Mark(unmatched->bounds);
    TakeRegions();
    return _regions;
}

// Overlapping rectangles are collected on tiles, so that no pixel is painted twice.
void DamageFinder::Mark(const PixelRect& rect) {
    const PixelRect inside = rect.Within(_area);
    if (inside.IsEmpty()) return;
    const PixelRect tiles{inside.left / kTile, inside.top / kTile, TilesFor(inside.right),
                          TilesFor(inside.bottom)};
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        std::fill(At(tiles.left, row), At(tiles.right, row), true);
    }
    _marked = Bounding(_marked, tiles);
}

// Each region is a run of marked tiles, taken as far down as it stays whole. No tile outside `_marked` is
// marked, so looking only inside it finds the same regions as looking everywhere.
void DamageFinder::TakeRegions() {
    const PixelRect marked = std::exchange(_marked, {});
    for (int top = marked.top; top < marked.bottom; ++top) {
        for (int left = marked.left; left < marked.right; ++left) {
            if (!*At(left, top)) continue;
            const auto right =
                static_cast<int>(std::find(At(left, top), At(marked.right, top), false) - At(0, top));
            int bottom = top;
            for (; bottom < marked.bottom && std::count(At(left, bottom), At(right, bottom), false) == 0;
                 ++bottom) {
                std::fill(At(left, bottom), At(right, bottom), false);
            }
            _regions.push_back(
                PixelRect{left * kTile, top * kTile, right * kTile, bottom * kTile}.Within(_area));
        }
    }
}

char* DamageFinder::At(int column, int row) {
    return _isMarked.data() + static_cast<std::ptrdiff_t>(row) * _columns + column;
}

}  // namespace glacet
