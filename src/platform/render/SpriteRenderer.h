/// Draws a sprite, at its own size, centred on its object.
///
///     <SpriteRenderer sprite="G1" scale="1" color="#fff" blend="normal"/>
#pragma once

#include <string_view>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace glacet {

class SpriteRenderer final : public Graphic {
public:
    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    void SetSprite(std::string_view name) { sprite = RequireSprite(name); }

    SpriteRef sprite;
    /// Stretches the picture alone, not the object's children.
    Vec2 scale{1, 1};
};

}  // namespace glacet
