/*
 * Draws the texture, or else the placeholder, fitted to the object's rectangle by the same rule
 * and with the same tint and blend.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Painter.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

Vec2 SizeOf(const Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

void RawImage::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    placeholder = ReadSprite(properties, "placeholder");
    fit = ReadFit(properties);
}

// Joins the anchors first, because `sizeDelta` is the whole size only when they meet. Without a
// texture nothing changes.
void RawImage::SetNativeSize() {
    if (!texture) return;
    Object().transform.anchorMax = Object().transform.anchorMin;
    Object().transform.sizeDelta = SizeOf(*texture);
}

void RawImage::Draw(Painter& painter) const {
    const Rect& box = painter.Box();
    // Covering can make the picture larger than the box, so the surplus is cut off.
    const Painter cropped = fit == ImageFit::Cover ? painter.ClippedTo(box) : painter;
    if (texture) {
        cropped.DrawTexture(*texture, Fitted(SizeOf(*texture), box, fit), {color, blend});
    } else if (placeholder) {
        cropped.DrawSprite(*placeholder, Fitted(placeholder->size, box, fit), {color, blend});
    }
}

}  // namespace glacet
