/// Decides whether and when the player is asked for the permission to track them across apps.
#pragma once

#include "framework/sdk/Lifecycle.h"
#include "platform/reactive/Event.h"

namespace glacet {

class IAppTrackingTransparencyManager : public Ombrix::ITick {
public:
    virtual void RefreshStatus() = 0;
    virtual void Initialize(Action<> callback) = 0;
    /// Whether the player has answered.
    [[nodiscard]] virtual bool IsDetermined() const = 0;
    /// Whether the prompt may be shown at all.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsDenied() const = 0;
    /// Counts one occasion, and says whether it is one to ask on.
    virtual bool CountUpToRequest() = 0;
    /// `callback` runs once the prompt is answered, or at once when none is shown.
    virtual void Request(Action<> callback) = 0;
};

}  // namespace glacet
