/// Points a gem out by lifting and lighting it and letting it settle again: for the hint, the picked gem and
/// the pieces that a shuffle has moved. The gem swells a little, a brighter copy of its own picture rises
/// over it and a glow under it, so it is never dimmed, and nothing under it shows through.
#pragma once

#include "platform/anim/Tween.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class SpriteRenderer;

class GemLight final : public Component {
public:
    /// Up in `seconds` and back down in as many. A new pulse takes over from one that is under way.
    static void Pulse(SceneObject& skin, float seconds);

private:
    void Light(float seconds);
    void Show(float strength);

    SpriteRenderer* _gem = nullptr;
    SpriteRenderer* _light = nullptr;
    SpriteRenderer* _halo = nullptr;
    /// A bomb swells and shrinks by itself, and is left to it.
    bool _lifts = false;
    Vec2 _restingScale{1, 1};
    Tween _tween;
};

}  // namespace glacet
