/// Sets an animator's trigger "Play" after a random delay, so that neighbours do not move in step.
///
///     <AnimationPlayAtRandom animator="Sparkle" randomMinTime="1" randomMaxTime="3" playOnEnable="true"/>
///
/// Without `animator` it is that of its own object.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class Animator;

class AnimationPlayAtRandom final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// The delay is the minimum plus a random time between the minimum and the maximum.
    void PlayAtRandomTime();

private:
    void OnEnable() override;
    void OnDisable() override { _whileEnabled.Restart(); }

    Animator* _animator = nullptr;
    float _randomMinTime = 0;
    float _randomMaxTime = 0;
    bool _playOnEnable = false;
    Scope _whileEnabled{Lifetime(this)};
};

}  // namespace glacet
