/*
 * Plays one effect clip at a time against the game clock. `Play` starts a timer for a clip that
 * ends, `Complete` tells the listeners and may destroy the object, and `Draw` works out the frame
 * time from the start time alone.
 */
#include "platform/anim/AnimatedSprite.h"

#include <cmath>

#include "platform/anim/EffectClip.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Properties.h"

namespace glacet {

void AnimatedSprite::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    _library = properties.String("library");
    _clipOnEnable = properties.String("clip");
    destroyOnEnd = properties.Bool("destroyOnEnd");
    if (!_clipOnEnable.empty() && !FindEffectClip(_library, _clipOnEnable)) {
        properties.ReportMistake(fmt::format("there is no clip \"{}\" in \"{}\"", _clipOnEnable, _library));
    }
}

void AnimatedSprite::OnEnable() {
    if (!_clipOnEnable.empty()) Play(_clipOnEnable);
}

void AnimatedSprite::SetLibrary(std::string_view name) {
    _library = name;
}

void AnimatedSprite::Play(std::string_view clip) {
    // This cancels the timer of the previous clip, which would otherwise end the new one early.
    Stop();
    _clip = FindEffectClip(_library, clip);
    if (!_clip) LogError("Clip \"{}\" is missing from \"{}\"", clip, _library);
    _isPlaying = true;
    _startTime = Clock::Current().GameTime();
    // An unknown clip has a duration of 0, so it still completes and its listeners are not left
    // waiting. A looping clip gets no timer and runs until it is stopped.
    if (!_clip || !_clip->loops) _ending = After(this, Seconds(Duration()), [this] { Complete(); });
}

void AnimatedSprite::Stop() {
    _isPlaying = false;
    _ending.Stop();
}

bool AnimatedSprite::IsPlaying() const {
    return _isPlaying;
}

float AnimatedSprite::Duration() const {
    return _clip ? _clip->duration : 0;
}

void AnimatedSprite::Complete() {
    // Cleared before the event, so that a handler's call to `Play` can be told apart afterwards.
    _isPlaying = false;
    OnCompleted.Raise();
    // A handler may have gone on with another clip.
    if (destroyOnEnd && !_isPlaying) Object().Destroy();
}

void AnimatedSprite::Draw(Painter& painter) const {
    // A zero duration also covers the case of no clip, which the lines below would dereference.
    if (!_isPlaying || Duration() <= 0) return;
    const double elapsed = Clock::Current().GameTime() - _startTime;
    // A loop of 1.5 seconds is drawn at 0.7 when 3.7 seconds have passed.
    const double time = _clip->loops ? std::fmod(elapsed, _clip->duration) : elapsed;
    _clip->Draw(painter, static_cast<float>(time), color);
}

}  // namespace glacet
