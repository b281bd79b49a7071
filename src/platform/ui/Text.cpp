/*
 * Reads the text's style from its attributes, and draws or measures the text with it. Defaults
 * come from the style's present values, so an absent attribute leaves those as they are.
 */
#include "platform/ui/Text.h"

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRaster.h"
#include "platform/scene/Properties.h"

namespace glacet {

// The place of a word in the list decides the enumerator, so the order must match `TextAlign`.
// Layout groups read their alignment here too.
TextAlign ReadAlign(const Properties& properties) {
    return properties.Choice(
        "align",
        {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"},
        TextAlign::Center);
}

void Text::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    text = properties.String("text");
    style.font = properties.Choice<Font>("font", {"latin", "korean"});
    style.size = properties.Float("size", style.size);
    style.align = ReadAlign(properties);
    style.wraps = properties.Bool("wrap", style.wraps);
    style.hasTags = properties.Bool("tags", style.hasTags);
    style.lineSpacing = properties.Float("lineSpacing", style.lineSpacing);
    style.outline = properties.Float("outline");
    style.outlineColor = properties.Tint("outlineColor", style.outlineColor);
    // Set only when the attribute is there, so a text without one gets no bottom colour from here.
    if (!properties.String("bottomColor").empty()) style.bottomColor = properties.Tint("bottomColor");
}

// The alpha goes by way of the brush, so that a fading text is not rendered anew for every frame.
void Text::Draw(Painter& painter) const {
    if (text.empty()) return;
    painter.DrawText(this, {text, style, color.WithAlpha(1), painter.Box()},
                     {Color{}.WithAlpha(color.a), blend});
}

std::string Text::PlainText() const {
    return style.hasTags ? WithoutTags(text) : text;
}

// A limit of 0 means none: the height is always free, and the width too unless the text wraps.
Vec2 Text::PreferredSize() const {
    return LayOutText(text, style, {style.wraps ? Object().LocalRect().width : 0, 0}).extent;
}

}  // namespace glacet
