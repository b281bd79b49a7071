/// Passes on an event that an animation clip raises. No clip does.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class AnimationEventRelay final : public Component {
public:
    using AnimationEvent_h = Event<>;

    void checkAnimationEvent() const { anEvent.Raise(); }

    AnimationEvent_h anEvent;
};

}  // namespace glacet
