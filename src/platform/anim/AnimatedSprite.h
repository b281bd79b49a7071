/// Plays the effect clips of a library under `assets/ui/Ani/`: keyframes over a few sprites. The keyframes
/// are worked out only when a frame is drawn.
///
///     <AnimatedSprite library="effect" clip="Pop" destroyOnEnd="false" color="#fff"/>
///
/// `clip` starts whenever the object is enabled. With `destroyOnEnd` the object goes when a clip has ended.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Event.h"
#include "platform/render/Graphic.h"

namespace glacet {

struct EffectClip;

class AnimatedSprite final : public Graphic {
public:
    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    void SetLibrary(std::string_view name);
    /// From its start. A clip that is missing is logged as an error, and completes on the next frame.
    void Play(std::string_view clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    /// In seconds, of the clip last played.
    [[nodiscard]] float Duration() const;

    /// A clip that does not loop has ended; nothing is drawn from then on.
    Event<> OnCompleted;
    bool destroyOnEnd = false;

private:
    void OnEnable() override;
    void Complete();

    std::string _library;
    std::string _clipOnEnable;
    const EffectClip* _clip = nullptr;
    bool _isPlaying = false;
    double _startTime = 0;
    RoutineHandle _ending;
};

}  // namespace glacet
