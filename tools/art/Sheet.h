#pragma once

#include <span>

#include "art/Drawing.h"

namespace glacet::art {

/// A page is loaded whole when one of its sprites is first shown, so pages are kept small.
constexpr int kMaxPageSide = 1024;

/// The margin round a packed sprite, filled with its edge pixels so that filtering never reads a neighbour.
constexpr int kPadding = 2;

/// Where a drawing's top left pixel lies on its sheet.
struct Placement {
    const Drawing* drawing = nullptr;
    int x = 0;
    int y = 0;
};

/// The layout of one PNG: a page of packed sprites, or a single picture. It points into the caller's
/// drawings.
struct Sheet {
    std::string file;
    bool isPicture = false;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

/// Packs each atlas into pages no larger than their contents need. The drawings of the `pictures` atlas, and
/// any that no page could hold, get a sheet each.
std::vector<Sheet> LayOutSheets(std::span<const Drawing> drawings);

}  // namespace glacet::art
