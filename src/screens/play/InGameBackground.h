/// The picture behind the board: that of the stage on which the level lies.
#pragma once

#include <string>

#include "framework/app/states/State.h"
#include "platform/scene/Component.h"

namespace glacet {

class SpriteRenderer;

/// Makes a sprite cover the screen, keeping its shape.
class SpriteScreenFitter final : public Component {
public:
    void Configure(const Properties& properties) override;
    void FitToScreen() const;

private:
    SpriteRenderer* _renderer = nullptr;
};

class InGameBackground final : public Component {
public:
    void Configure(const Properties& properties) override;

    static std::string SpriteNameOf(int level);

private:
    void Awake() override;
    void OnPlayStateReady(State state) const;
    void LoadSprite(int level) const;

    SpriteRenderer* _spriteRenderer = nullptr;
    SpriteScreenFitter* _spriteScreenFitter = nullptr;
};

}  // namespace glacet
