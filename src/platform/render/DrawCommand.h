/// One picture, or one patch of colour, ready for the compositor. Two commands that are equal paint the same
/// pixels, which is how a frame is compared with the last.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Graphic.h"

namespace glacet {

/// Lays a length of the source along a length of the surface, in pixels. The two ends stretch apart from the
/// middle, which makes a nine-slice one picture, without seams.
struct Stretch {
    float length = 0;
    float head = 0;
    float tail = 0;
    float sourceHead = 0;
    float sourceTail = 0;

    friend bool operator==(const Stretch&, const Stretch&) = default;
};

struct DrawCommand {
    /// Nothing is painted outside this.
    PixelRect bounds;
    /// Takes a point of the picture, in pixels from its upper left corner, to the surface. It does not scale.
    Affine toSurface;
    Stretch across;
    Stretch down;
    /// Null for plain white.
    std::shared_ptr<const Bitmap> bitmap;
    PixelRect source;
    Pixel tint = kOpaqueWhite;
    Blend blend = Blend::Normal;
    bool isGrey = false;
    /// The share of a full turn, clockwise from the top, that shows.
    float sweep = 1;

    [[nodiscard]] bool IsUpright() const { return toSurface.xAxis.y == 0 && toSurface.yAxis.x == 0; }
    /// Whether nothing shows through anywhere in `bounds`.
    [[nodiscard]] bool IsOpaque() const {
        return tint >= kOpaqueBlack && blend == Blend::Normal && sweep >= 1 && IsUpright() &&
               (!bitmap || bitmap->isOpaque);
    }
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace glacet
