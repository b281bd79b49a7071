/// Fills its object's rectangle with a sprite or, without one, with its colour.
///
///     <Image sprite="Panel" color="#fff" fit="stretch" borderScale="1" fill="none" fillAmount="1"
///            blend="normal" blocksTouches="true"/>
///
/// `fit` is `stretch` (a sprite with a border is nine-sliced), `contain` (keeps its shape, inside the
/// rectangle) or `cover` (keeps its shape, and is cropped). `fill` is `none`, `right`, `left`, `up`, `down`
/// or `clockwise` (from the top): the way in which the shown part grows with `fillAmount`. An object that has
/// no `size` and is not stretched takes the sprite's.
#pragma once

#include <string_view>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace glacet {

enum class ImageFit { Stretch, Contain, Cover };
enum class ImageFill { None, Right, Left, Up, Down, Clockwise };

class Image : public Graphic {
public:
    Image() { blocksTouches = true; }

    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    void SetSprite(std::string_view name) { sprite = RequireSprite(name); }
    /// Gives the object the sprite's own size.
    void SetNativeSize();

    SpriteRef sprite;
    ImageFit fit = ImageFit::Stretch;
    /// How large the sprite's border is drawn.
    float borderScale = 1;
    ImageFill fill = ImageFill::None;
    /// From 0 to 1.
    float fillAmount = 1;
};

/// Where a picture of that size goes in `box`. With `Cover` it reaches beyond.
Rect Fitted(Vec2 size, const Rect& box, ImageFit fit);
ImageFit ReadFit(const Properties& properties);

}  // namespace glacet
