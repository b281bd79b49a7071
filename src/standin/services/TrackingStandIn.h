/// Stands in for the system's tracking prompt, and remembers the answer. With `standin.tracking.fail` set to
/// "restricted" the device allows no tracking at all.
#pragma once

#include "platform/services/TrackingPrompt.h"

namespace glacet::standin {

class TrackingStandIn final : public ITrackingPrompt, public Owner {
public:
    [[nodiscard]] TrackingStatus GetAuthorizationStatus() const override;
    void RequestAuthorization() override;
};

}  // namespace glacet::standin
