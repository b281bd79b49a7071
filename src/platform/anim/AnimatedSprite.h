/// Plays the effect clips of a library under `assets/ui/Ani/`: keyframes over a few sprites.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Event.h"
#include "platform/render/Graphic.h"

namespace glacet {

class AnimatedSprite final : public Graphic {
public:
    void SetLibrary(std::string_view name);
    /// From its start. A clip that is missing is logged as an error, and completes on the next frame.
    void Play(std::string_view clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    /// In seconds, of the clip last played.
    [[nodiscard]] float Duration() const;

    /// A clip that does not loop has ended; nothing is drawn from then on.
    Event<> OnCompleted;
};

}  // namespace glacet
