/// Works out which parts of the surface differ between two frames.
#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawCommand.h"

namespace glacet {

/// Keeps its tiles from one frame to the next, so that a frame pays only for what changed.
class DamageFinder {
public:
    /// Regions, which do not overlap, outside which the two lists paint `area` alike. None if they are equal.
    /// They stay valid until the next call.
    std::span<const PixelRect> Find(const DrawList& before, const DrawList& after, const PixelRect& area);

private:
    /// Marks the tiles under `rect`.
    void Mark(const PixelRect& rect);
    /// Takes the marked tiles as regions, and leaves none marked.
    void TakeRegions();
    char* At(int column, int row);

    PixelRect _area;
    int _columns = 0;
    int _rows = 0;
    /// All false between two frames.
    std::vector<char> _isMarked;
    /// In tiles: what holds every marked one, which is all that is looked at.
    PixelRect _marked;
    std::vector<PixelRect> _regions;
};

}  // namespace glacet
