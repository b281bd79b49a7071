/// Moves the objects of a template along keyframes that are written in the template itself.
///
///     <Animator play="Open">
///       <Clip name="Open" duration="0.3" loop="false">
///         <Track target="Panel" scale="0:0.8 0.3:1:outBack" opacity="0:0 0.15:1"/>
///       </Clip>
///     </Animator>
///
/// A track drives `x`, `y` (added to where the object stands), `scale`, `scaleX`, `scaleY`, `rotation` and
/// `opacity` of its target, by default the animator's own object. `play` starts whenever the object is
/// enabled. With `realTime="true"` the animator ignores the time scale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"
#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Animator final : public Component {
public:
    void Configure(const Properties& properties) override;

    void Play(std::string_view clip);
    /// Plays the clip whose `trigger` attribute, or else whose name, this is.
    void SetTrigger(std::string_view trigger);
    /// Leaves the objects as they stand.
    void Stop() { _isPlaying = false; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlayingClip(std::string_view clip) const;
    /// In seconds, of the clip last played or else the first.
    [[nodiscard]] float Duration() const;

    Event<> OnCompleted;

private:
    struct Track {
        Handle<SceneObject> target;
        std::optional<Curve> x, y, scaleX, scaleY, rotation, opacity;
        /// What `x` and `y` have added to the target's position so far.
        Vec2 shift;

        void Apply(float time);
        void Shift(Vec2 to);
    };

    struct Clip {
        std::string name;
        std::string trigger;
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };

    static Track ReadTrack(const Properties& properties, SceneObject& own);
    void OnEnable() override;
    void Update() override;
    void Begin(Clip& clip);
    [[nodiscard]] double Now() const;

    std::vector<Clip> _clips;
    std::string _clipOnEnable;
    Clip* _clip = nullptr;
    bool _isPlaying = false;
    bool _followsRealTime = false;
    double _startTime = 0;
};

}  // namespace glacet
