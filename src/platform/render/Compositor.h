/// Turns draw commands into pixels, with bilinear filtering. It works a row at a time: the row is sampled,
/// shaded, and blended eight pixels at once. It is compiled optimised in every preset.
#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawCommand.h"

namespace glacet {

/// Gives new elements no value, for memory that is written before it is read.
template <class T>
struct LeftUnset : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = LeftUnset<U>;
    };
    LeftUnset() = default;
    template <class U>
    explicit LeftUnset(const LeftUnset<U>& /*other*/) {}
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
};

/// Pixels that are painted before they are read.
using Scratch = std::vector<Pixel, LeftUnset<Pixel>>;

class Compositor {
public:
    /// Paints each of the `regions` of `target` afresh, on black, and forgets what it kept for regions and
    /// pictures that they did not use. Nothing is forgotten while nothing is painted: an animation that
    /// pauses will want it again.
    void Paint(const DrawList& commands, std::span<const PixelRect> regions, const Surface& target);

private:
    /// The layers that a region was painted with last, and its pixels once those at the bottom that have
    /// stayed the same were painted. While only what lies above them changes, as when a gem is lit over
    /// its tile, the region starts from those pixels instead of from the bottom.
    struct Backdrop {
        PixelRect region;
        bool isCovered = false;
        std::vector<DrawCommand> layers;
        /// How many of the layers `pixels` holds.
        std::size_t kept = 0;
        Scratch pixels;
        bool isUsed = true;
    };

    /// A picture resampled to the surface over its whole bounds, before it is tinted or blended. A light
    /// that pulses, or a copy drawn over its own picture, is resampled once instead of once a frame.
    struct Resampled {
        DrawCommand placement;
        /// None while only a part of it has been drawn, in this frame alone.
        Scratch pixels;
        bool isUsed = true;
    };

    void Paint(const DrawList& commands, const PixelRect& region, const Surface& target);
    void EndFrame();

    /// The one kept for `region`, or a new one.
    Backdrop& BackdropOf(const PixelRect& region, bool isCovered);
    void Keep(Backdrop& backdrop, std::size_t count, const Surface& target) const;
    void Restore(const Backdrop& backdrop, const Surface& target) const;
    [[nodiscard]] const Resampled* ResampledOf(const DrawCommand& command, const PixelRect& area);
    /// Memory for `size` pixels, from what a picture that is no longer drawn was resampled into.
    Scratch SpareRows(std::size_t size);

    void Draw(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void DrawPlain(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void DrawUpright(const DrawCommand& command, const PixelRect& area, const Surface& target);
    /// Calls `take` with each row of `area` resampled from the command's picture, and the row's place.
    template <class Take>
    void ResampleRows(const DrawCommand& command, const PixelRect& area, Take take);
    void DrawTurned(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void StretchRow(const Pixel* source, int count);
    void Put(const DrawCommand& command, const Pixel* row, Pixel* target, int count);

    // Scratch rows, kept to spare the allocations.
    Scratch _row;
    Scratch _sourceRow;
    std::vector<int> _columns;
    std::vector<Pixel> _columnWeights;
    std::vector<const DrawCommand*> _layers;
    std::vector<Backdrop> _backdrops;
    std::vector<Resampled> _resampled;
    std::vector<Scratch> _spareRows;
    /// The regions of this frame that are still to be painted.
    std::span<const PixelRect> _regionsLeft;
};

}  // namespace glacet
