/// The system's prompt for the permission to track the player across apps.
#pragma once

#include "platform/reactive/Event.h"

namespace glacet {

enum class TrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

class ITrackingPrompt {
public:
    virtual ~ITrackingPrompt() = default;

    [[nodiscard]] virtual TrackingStatus GetAuthorizationStatus() const = 0;
    /// Shows the prompt; the answer comes through `OnAnswered`.
    virtual void RequestAuthorization() = 0;

    Event<TrackingStatus> OnAnswered;
};

}  // namespace glacet
