/*
 * Waits a random time and then sets the trigger once; `OnEnable` starts the wait if `playOnEnable`
 * is set, and other code can start it directly.
 */
#include "framework/ui/widgets/AnimationPlayAtRandom.h"

#include "framework/app/CoroutineUtils.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/Properties.h"

namespace glacet {

void AnimationPlayAtRandom::Configure(const Properties& properties) {
    _animator =
        properties.Has("animator") ? properties.Ref<Animator>("animator") : Object().GetComponent<Animator>();
    _randomMinTime = properties.Float("randomMinTime");
    _randomMaxTime = properties.Float("randomMaxTime");
    _playOnEnable = properties.Bool("playOnEnable");
}

void AnimationPlayAtRandom::OnEnable() {
    if (_playOnEnable) PlayAtRandomTime();
}

void AnimationPlayAtRandom::PlayAtRandomTime() {
    if (!_animator) return;
    // The minimum counts twice: with 1 and 3 the delay lies between 2 and 4 seconds.
    const float delay = _randomMinTime + Random::Shared().Range(_randomMinTime, _randomMaxTime);
    // The wait belongs to `_whileEnabled`, which `OnDisable` restarts, so it does not carry over
    // into the next time the object is enabled.
    StartRoutine(_whileEnabled,
                 CoroutineUtils::WaitForMethod(delay, [this] { _animator->SetTrigger("Play"); }));
}

}  // namespace glacet
