/*
 * Makes a picture of a block of text and the rectangle in which to draw it. The layout gives lines
 * and a size, each glyph becomes a coverage paired with its colours, and these stamps are pressed
 * one over another onto a bitmap that just holds them. Pixels count down from the layout's upper
 * left corner, while the rectangle returned is in the block's units with y pointing up. A text
 * that leaves no mark gives an empty picture.
 */
#include "platform/render/TextRaster.h"

#include <cmath>

#include "platform/render/PixelMath.h"
#include "platform/render/TextLayout.h"

namespace glacet {
namespace {

/// In ems. A line is centred on its capitals, so that a label looks centred on its button.
constexpr float kCapitalHeight = 0.72f;
constexpr float kLongestSide = 4096;

// One coverage and the colours that it runs between, `bottom` at the baseline and `top` at the
// height of the capitals. Outlines leave the baseline at 0, since both their colours are the same.
struct Stamp {
    Coverage coverage;
    Color top;
    Color bottom;
    float baseline = 0;
};

/// In pixels from the upper left corner of the layout's extent. All outlines come first, so that none covers
/// a neighbouring letter.
std::vector<Stamp> StampsOf(const TextLayout& layout, const TextBlock& block, float scale) {
    const TextStyle& style = block.style;
    const float size = layout.size * scale;
    const float outline = layout.outline * scale;
    std::vector<GlyphDrawing> drawings;
    std::vector<Stamp> faces;
    float lineTop = 0;
    for (const TextLine& line : layout.lines) {
        // What the line leaves free between the outlines. In an extent of 200 pixels with an
        // outline of 2, a line of 96 leaves 100, so centred text starts at 2 + 50 = 52.
        const float slack = layout.extent.x * scale - 2 * outline - line.width * size;
        Vec2 pen{outline + slack * ShareOf(style.align).x,
                 std::round(lineTop + size * (1 + kCapitalHeight) / 2)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = layout.letters[i];
            const Color color = letter.color.value_or(block.color);
            // A letter coloured by a tag has no gradient.
            const Color bottom = letter.color ? color : style.bottomColor.value_or(color);
            faces.push_back({{}, color, bottom, pen.y});
            drawings.push_back({letter.glyph, pen, size});
            // Directly after its face, as the indices below expect: with outlines, letter `i` has
            // its face at `2 * i` and its outline at `2 * i + 1`.
            if (outline > 0) drawings.push_back({letter.glyph, pen, size, outline});
            pen.x += letter.glyph.advance * size;
        }
        lineTop += size * style.lineSpacing;
    }

    std::vector<Coverage> coverages = RenderGlyphs(drawings);
    std::vector<Stamp> outlines;
    const std::size_t each = outline > 0 ? 2 : 1;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i].coverage = std::move(coverages[i * each]);
        if (outline > 0) {
            // The line alone would leave the backdrop showing through the edge of a thin outline.
            outlines.push_back({faces[i].coverage, style.outlineColor, style.outlineColor});
            outlines.push_back({std::move(coverages[i * each + 1]), style.outlineColor, style.outlineColor});
        }
    }
    std::ranges::move(faces, std::back_inserter(outlines));
    // Blanks have no pixels, so a text of blanks alone leaves the list empty.
    std::erase_if(outlines, [](const Stamp& stamp) { return stamp.coverage.area.IsEmpty(); });
    return outlines;
}

// Needs at least one stamp, which `RenderText` checks first.
PixelRect AreaOf(const std::vector<Stamp>& stamps) {
    PixelRect all = stamps.front().coverage.area;
    for (const Stamp& stamp : stamps) {
        const PixelRect& area = stamp.coverage.area;
        all = {std::min(all.left, area.left), std::min(all.top, area.top), std::max(all.right, area.right),
               std::max(all.bottom, area.bottom)};
    }
    // A clear margin keeps the edges soft when the picture is scaled.
    return {all.left - 1, all.top - 1, all.right + 1, all.bottom + 1};
}

void Press(const Stamp& stamp, float capitalHeight, const PixelRect& origin, const Surface& target) {
    const PixelRect& area = stamp.coverage.area;
    const std::uint8_t* coverage = stamp.coverage.values.data();
    for (int y = area.top; y < area.bottom; ++y) {
        // With a baseline at 50 and capitals 20 high, row 30 and those above get the top colour,
        // row 40 the middle and row 50 and those below, where descenders hang, the bottom one.
        const float rise = std::clamp((stamp.baseline - static_cast<float>(y)) / capitalHeight, 0.0f, 1.0f);
        const Pixel ink = Premultiplied(Lerp(stamp.bottom, stamp.top, rise));
        // The stamp's area counts from the layout's corner, the bitmap's rows and columns from
        // `origin`.
        Pixel* pixel = target.Row(y - origin.top) + (area.left - origin.left);
        for (int x = area.left; x < area.right; ++x, ++pixel, ++coverage) {
            if (*coverage != 0) *pixel = Over(Faded(ink, WeightOf(*coverage)), *pixel);
        }
    }
}

}  // namespace

TextPicture RenderText(const TextBlock& block, float scale) {
    const TextLayout layout = LayOutText(block.text, block.style, block.box.Size());
    if (layout.lines.empty()) return {};
    // Keeps the longer side of the layout within the limit: 500 units at a scale of 10 come down
    // to 8.192. The rectangle below is worked out with this lowered scale, so the text keeps its
    // size in units.
    scale = std::min(scale, kLongestSide / std::max(layout.extent.x, layout.extent.y));
    const std::vector<Stamp> stamps = StampsOf(layout, block, scale);
    if (stamps.empty()) return {};

    const PixelRect area = AreaOf(stamps);
    auto bitmap = std::make_shared<Bitmap>(area.Width(), area.Height());
    for (const Stamp& stamp : stamps)
        Press(stamp, layout.size * scale * kCapitalHeight, area, bitmap->AsSurface());

    // The lower left corner of the layout in the box. With an extent 20 high and a scale of 2, a
    // picture ending at pixel row 42 reaches 21 units down from the top, so its rectangle starts 1
    // unit below this corner.
    const Vec2 corner = block.box.Min() + (block.box.Size() - layout.extent) * ShareOf(block.style.align);
    const auto units = [scale](int pixels) { return static_cast<float>(pixels) / scale; };
    return {std::move(bitmap),
            {corner.x + units(area.left), corner.y + layout.extent.y - units(area.bottom),
             units(area.Width()), units(area.Height())}};
}

}  // namespace glacet
