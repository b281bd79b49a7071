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

private:
    void Draw(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void DrawPlain(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void DrawUpright(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void DrawTurned(const DrawCommand& command, const PixelRect& area, const Surface& target);
    void StretchRow(const Pixel* source, int count);
    void Put(const DrawCommand& command, const Pixel* row, Pixel* target, int count);

    // Scratch rows, kept to spare the allocations.
    std::vector<Pixel> _row;
    std::vector<Pixel> _sourceRow;
    std::vector<int> _columns;
    std::vector<Pixel> _columnWeights;
};

}  // namespace glacet
