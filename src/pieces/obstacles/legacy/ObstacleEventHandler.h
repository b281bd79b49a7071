/// Tells whoever listens that an obstacle has finished what it was doing. No obstacle raises it any more.
#pragma once

#include "platform/reactive/Event.h"

namespace glacet {

class ObstacleEventHandler {
public:
    using ObstacleEventDelegate = Event<>;

    void obstacleOnCompleteFunc() const { obstacleOnComplete.Raise(); }

    ObstacleEventDelegate obstacleOnComplete;
};

}  // namespace glacet
