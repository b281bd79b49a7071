/// An effect as `assets/ui/Ani/<library>.xml` describes it: layers of sprites that follow keyframes.
///
///     <Clip name="Pop" duration="0.4" loop="false">
///       <Layer sprite="FxShard" count="6" turn="15" x="0:8 0.4:56:outCubic" alpha="0.1:1 0.4:0"
///              color="#bff" blend="add" from="0.05" to="0.4"/>
///     </Clip>
///
/// `x`, `y`, `scale`, `scaleX`, `scaleY`, `rotation` and `alpha` are curves. `count` copies are turned evenly
/// about the clip's centre, starting at `turn`. Later layers are drawn in front.
#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace glacet {

struct EffectLayer {
    SpriteRef sprite;
    Curve x{0};
    Curve y{0};
    Curve scale{1};
    Curve scaleX{1};
    Curve scaleY{1};
    Curve rotation{0};
    Curve alpha{1};
    Color color;
    Blend blend = Blend::Normal;
    int count = 1;
    float turn = 0;
    float from = 0;
    float to = 0;
};

struct EffectClip {
    float duration = 0;
    bool loops = false;
    std::vector<EffectLayer> layers;

    void Draw(const Painter& painter, float time, Color tint) const;
};

/// The clip, which lasts as long as the runtime, or null. A library is read when it is first asked for; its
/// mistakes are logged as a template's are.
const EffectClip* FindEffectClip(std::string_view library, std::string_view clip);

/// The keyframes that an attribute holds; nothing without the attribute.
std::optional<Curve> ReadCurve(const Properties& properties, std::string_view key);

}  // namespace glacet
