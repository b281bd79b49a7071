/*
 * Reads a sprite and its scale from a template and draws it around the object's origin, or draws
 * nothing when there is no sprite.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"
#include "platform/scene/Properties.h"

namespace glacet {

void SpriteRenderer::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    sprite = ReadSprite(properties, "sprite");
    scale = properties.Vector("scale", scale);
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (sprite) painter.DrawSprite(*sprite, Rect::Around({}, sprite->size * scale), {color, blend});
}

}  // namespace glacet
