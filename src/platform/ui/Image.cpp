/*
 * Draws a sprite or a plain colour into the object's rectangle. `fit` decides where the whole
 * picture goes and `fill` how much of it shows; the two are worked out separately, so a partly
 * filled picture is cut off and not squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

Rect FilledPart(Rect box, ImageFill fill, float amount) {
    const Vec2 hidden = box.Size() * (1 - amount);
    // Growing to the left means that the right edge stays: a box from 0 to 200 at amount 0.25
    // hides 150 and shows 150 to 200. `None` and `Clockwise` leave the box whole.
    if (fill == ImageFill::Left) box.x += hidden.x;
    if (fill == ImageFill::Down) box.y += hidden.y;
    if (fill == ImageFill::Left || fill == ImageFill::Right) box.width -= hidden.x;
    if (fill == ImageFill::Down || fill == ImageFill::Up) box.height -= hidden.y;
    return box;
}

}  // namespace

Rect Fitted(Vec2 size, const Rect& box, ImageFit fit) {
    if (fit == ImageFit::Stretch) return box;
    const Vec2 ratio{box.width / size.x, box.height / size.y};
    // A picture of 100 by 50 in a box of 200 by 200 has ratios 2 and 4: `Contain` makes it 200 by
    // 100, `Cover` 400 by 200.
    const float scale = fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(box.Center(), size * scale);
}

ImageFit ReadFit(const Properties& properties) {
    return properties.Choice<ImageFit>("fit", {"stretch", "contain", "cover"});
}

void Image::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    sprite = ReadSprite(properties, "sprite");
    fit = ReadFit(properties);
    borderScale = properties.Float("borderScale", borderScale);
    fill = properties.Choice<ImageFill>("fill", {"none", "right", "left", "up", "down", "clockwise"});
    fillAmount = properties.Float("fillAmount", fillAmount);

    const Transform& transform = Object().transform;
    // Runs after the sprite is read, since its size is needed here.
    if (transform.sizeDelta == Vec2{} && transform.anchorMin == transform.anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
    if (!sprite) return;
    // `sizeDelta` is the size itself only while the anchors coincide, so a stretched object stops
    // stretching.
    Object().transform.anchorMax = Object().transform.anchorMin;
    Object().transform.sizeDelta = sprite->size;
}

void Image::Draw(Painter& painter) const {
    const Rect& box = painter.Box();
    if (box.width <= 0 || box.height <= 0) return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const Rect shown = FilledPart(box, fill, amount);
    // `Cover` is clipped even when fully filled, because the picture reaches beyond the box.
    const Painter cropped = shown != box || fit == ImageFit::Cover ? painter.ClippedTo(shown) : painter;
    // The border scale applies to `Stretch` alone; `Clockwise` hands its amount to the brush, as
    // no rectangle can cut out a wedge.
    const Brush brush{color, blend, fit == ImageFit::Stretch ? borderScale : 0,
                      fill == ImageFill::Clockwise ? amount : 1};
    if (sprite) return cropped.DrawSprite(*sprite, Fitted(sprite->size, box, fit), brush);
    cropped.Fill(box, brush);
}

}  // namespace glacet
