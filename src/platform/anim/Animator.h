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
/// enabled.
#pragma once

#include <string_view>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class Animator final : public Component {
public:
    void Play(std::string_view clip);
    /// Plays the clip whose `trigger` attribute, or else whose name, this is.
    void SetTrigger(std::string_view trigger);
    [[nodiscard]] bool IsPlaying() const;
    /// In seconds, of the clip last played or else the first.
    [[nodiscard]] float Duration() const;

    Event<> OnCompleted;
};

}  // namespace glacet
