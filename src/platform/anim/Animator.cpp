/*
 * Plays keyframed clips by writing the values of their tracks into scene objects on each update.
 * Play and SetTrigger look a clip up and pass it to Begin, which poses its tracks at time 0;
 * Update then derives the time within the clip from the clock and applies it until the clip has
 * ended. Position is driven as an offset on top of where the object stands, while the other curves
 * overwrite what they drive. `_clip` points into `_clips`, so that list must not change once a
 * clip has begun.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/EffectClip.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Properties.h"

namespace glacet {

void Animator::Track::Apply(float time) {
    if (!target) return;
    Transform& transform = target->transform;
    Shift({x ? x->At(time) : 0, y ? y->At(time) : 0});
    if (scaleX) transform.scale.x = scaleX->At(time);
    if (scaleY) transform.scale.y = scaleY->At(time);
    if (rotation) transform.rotation = rotation->At(time);
    if (opacity) target->opacity = opacity->At(time);
}

// Adds only the difference from the offset already applied, so movement from elsewhere is kept.
// With 10 applied, a call for 15 adds 5, and a call for {} takes all 15 back.
void Animator::Track::Shift(Vec2 to) {
    if (target) target->transform.position = target->transform.position + AtDepth(to - shift, 0);
    shift = to;
}

Animator::Track Animator::ReadTrack(const Properties& properties, SceneObject& own) {
    // Each axis falls back to `scale` on its own: given `scale` and `scaleX`, only the y axis
    // follows `scale`.
    Track track{.target = properties.Has("target") ? properties.Object("target") : &own,
                .x = ReadCurve(properties, "x"),
                .y = ReadCurve(properties, "y"),
                .scaleX = ReadCurve(properties, properties.Has("scaleX") ? "scaleX" : "scale"),
                .scaleY = ReadCurve(properties, properties.Has("scaleY") ? "scaleY" : "scale"),
                .rotation = ReadCurve(properties, "rotation"),
                .opacity = ReadCurve(properties, "opacity")};
    properties.ReportUnreadAttributes();
    return track;
}

void Animator::Configure(const Properties& properties) {
    _clipOnEnable = properties.String("play");
    _followsRealTime = properties.Bool("realTime");
    for (const Properties& element : properties.Children()) {
        const std::string name = element.String("name");
        Clip clip{name, element.String("trigger", name), element.Float("duration"), element.Bool("loop")};
        if (clip.duration <= 0) element.ReportMistake("a clip needs a duration");
        for (const Properties& track : element.Children()) clip.tracks.push_back(ReadTrack(track, Object()));
        element.ReportUnreadAttributes();
        _clips.push_back(std::move(clip));
    }
}

void Animator::OnEnable() {
    if (!_clipOnEnable.empty()) Play(_clipOnEnable);
}

void Animator::Play(std::string_view clip) {
    const auto found = std::ranges::find(_clips, clip, &Clip::name);
    if (found == _clips.end()) return LogError("Animator of \"{}\" has no clip \"{}\"", Object().name, clip);
    Begin(*found);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(_clips, trigger, &Clip::trigger);
    // Reaches a clip by name even if it has a trigger of its own; Play also logs the error if
    // neither matches.
    if (found == _clips.end()) return Play(trigger);
    Begin(*found);
}

bool Animator::IsPlaying() const {
    return _isPlaying;
}

bool Animator::IsPlayingClip(std::string_view clip) const {
    return _isPlaying && _clip->name == clip;
}

float Animator::Duration() const {
    if (_clip) return _clip->duration;
    return _clips.empty() ? 0 : _clips.front().duration;
}

void Animator::Begin(Clip& clip) {
    // Offsets of the previous clip are taken back first, or they would stay in the position for
    // good. Scale, rotation and opacity keep their last values unless the new clip drives them.
    if (_clip) {
        for (Track& track : _clip->tracks) track.Shift({});
    }
    _clip = &clip;
    _isPlaying = true;
    _startTime = Now();
    for (Track& track : clip.tracks) track.Apply(0);
}

void Animator::Update() {
    if (!_isPlaying) return;
    const double elapsed = Now() - _startTime;
    const double duration = _clip->duration;
    // A loop without a duration counts as a single run, since fmod by 0 gives no number.
    const bool loops = _clip->loops && duration > 0;
    _isPlaying = loops || elapsed < duration - kTimeTolerance;
    // A loop of 0.3 s wraps 0.7 s to 0.1 s. A single run that has passed its end is set to exactly
    // `duration`, so a late frame still lands on the final pose.
    const double time = _isPlaying ? std::fmod(elapsed, duration) : duration;
    for (Track& track : _clip->tracks) track.Apply(static_cast<float>(time));
    // Raised last, so a handler can start another clip without this update overwriting it.
    if (!_isPlaying) OnCompleted.Raise();
}

double Animator::Now() const {
    return _followsRealTime ? Clock::Current().RealTime() : Clock::Current().GameTime();
}

}  // namespace glacet
