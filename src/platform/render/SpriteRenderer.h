/// Draws a sprite, at its own size, centred on its object.
#pragma once

#include <string_view>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace glacet {

class SpriteRenderer final : public Graphic {
public:
    void SetSprite(std::string_view name) { sprite = RequireSprite(name); }

    SpriteRef sprite;
    /// Stretches the picture alone, not the object's children.
    Vec2 scale{1, 1};
};

}  // namespace glacet
