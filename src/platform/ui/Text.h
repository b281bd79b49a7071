/// Draws a text in its object's rectangle, in a canvas or outside one. It wraps and shrinks to fit, and is
/// never clipped; a side of length 0 sets no limit, and the text is then aligned on the object's position.
///
///     <Text text="Hello" size="32" font="latin" align="center" color="#fff" bottomColor="#fc3" outline="0"
///           outlineColor="#000" wrap="true" lineSpacing="1.2" tags="true"/>
///
/// `font` is `latin` or `korean`; `align` is `center`, `left`, `right`, `top`, `bottom`, `top-left` or
/// another corner. `color` is that of the letters; its alpha also fades the outline.
#pragma once

#include <string>

#include "platform/render/Graphic.h"
#include "platform/render/TextStyle.h"

namespace glacet {

class Text final : public Graphic {
public:
    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    /// What the player reads: the text without its colour tags.
    [[nodiscard]] std::string PlainText() const;
    /// The room that the text takes at its full size, wrapped at the object's width.
    [[nodiscard]] Vec2 PreferredSize() const;

    /// UTF-8.
    std::string text;
    TextStyle style;
};

/// The attribute `align`.
TextAlign ReadAlign(const Properties& properties);

}  // namespace glacet
