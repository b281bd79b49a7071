/// Shows a row of sprites on its object's image, each for `spritePerFrame` fixed steps.
///
///     <ImageAnimation sprites="Wave1 Wave2 Wave3" spritePerFrame="6" loop="true" destroyOnEnd="false"/>
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace glacet {

class Image;

class ImageAnimation final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    static constexpr int kDefaultSpritePerFrame = 6;

    void Awake() override;
    void FixedUpdate() override;

    std::vector<SpriteRef> _sprites;
    int _spritePerFrame = kDefaultSpritePerFrame;
    bool _loop = true;
    bool _destroyOnEnd = false;

    Image* _image = nullptr;
    std::size_t _index = 0;
    int _frame = 0;
};

}  // namespace glacet
