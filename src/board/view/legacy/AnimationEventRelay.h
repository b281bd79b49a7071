/// Passes on an event that an animation clip raises. No clip does.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class AnimationEventRelay final : public Component {
public:
    void checkAnimationEvent() const { anEvent.Raise(); }

    Event<> anEvent;
};

}  // namespace glacet
