/// Turns draw commands into pixels, with bilinear filtering. It works a row at a time: the row is sampled,
/// shaded, and blended four pixels at once. It is compiled optimised in every preset.
#pragma once

#include <vector>

#include "platform/render/DrawCommand.h"

namespace glacet {

class Compositor {
public:
    /// Paints `region` of `target` afresh, on black.
    void Paint(const DrawList& commands, const PixelRect& region, const Surface& target);
    /// Forgets what it kept for regions and pictures that the frame just painted did not use.
    void EndFrame();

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
        std::vector<Pixel> pixels;
        bool isUsed = true;
    };

    /// A picture resampled to the surface over its whole bounds, before it is tinted or blended. A light
    /// that pulses, or a copy drawn over its own picture, is resampled once instead of once a frame.
    struct Resampled {
        DrawCommand placement;
        /// None while only a part of it has been drawn, in this frame alone.
        std::vector<Pixel> pixels;
        bool isUsed = true;
    };

    /// The one kept for `region`, or a new one.
    Backdrop& BackdropOf(const PixelRect& region, bool isCovered);
    void Keep(Backdrop& backdrop, std::size_t count, const Surface& target) const;
    void Restore(const Backdrop& backdrop, const Surface& target) const;
    [[nodiscard]] const Resampled* ResampledOf(const DrawCommand& command, const PixelRect& area);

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
    std::vector<Pixel> _row;
    std::vector<Pixel> _sourceRow;
    std::vector<int> _columns;
    std::vector<Pixel> _columnWeights;
    std::vector<const DrawCommand*> _layers;
    std::vector<Backdrop> _backdrops;
    std::vector<Resampled> _resampled;
};

}  // namespace glacet
