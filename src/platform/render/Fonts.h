/// The two fonts of `assets/fonts`. Lengths are in ems unless they are called pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/TextStyle.h"

namespace glacet {

struct Glyph {
    Font font = Font::Latin;
    unsigned index = 0;
    float advance = 0;
};

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    PixelRect area;
    std::vector<std::uint8_t> values;
};

/// From `preferred` if it draws that letter, else from the other font, else a question mark.
Glyph FindGlyph(char32_t letter, Font preferred);

/// The glyph at `size` pixels to the em, with its origin at `pen` (y grows downwards). With a `stroke`, a
/// line of that many pixels on each side of its edge in its place.
Coverage RenderGlyph(const Glyph& glyph, Vec2 pen, float size, float stroke = 0);

/// The arguments of `RenderGlyph`.
struct GlyphDrawing {
    Glyph glyph;
    Vec2 pen;
    float size = 0;
    float stroke = 0;
};

/// Renders them all, as `RenderGlyph` would one by one, but sooner: the letters that it has not rendered
/// lately are rendered on several threads at once.
std::vector<Coverage> RenderGlyphs(std::span<const GlyphDrawing> drawings);

}  // namespace glacet
