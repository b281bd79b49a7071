/// The bridge from the game's event bus to the analytics back ends, which it owns. It lives as long as the
/// app.
#pragma once

#include "ads/analytics/AnalyticsManager.h"
#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

struct SessionStart;

class OmbrixAnalytics final : public Component {
public:
    /// Listens to the game's events, and to the next `SessionStart`, which builds a new sender.
    void Initialize();
    /// Stops listening to all but that.
    void Dispose() { _listening.Restart(); }

private:
    void Start() override;
    void OnSessionStart(const SessionStart&);

    /// Sends each such record as the event `eventName`.
    template <class Record>
    void Forward(const char* eventName);

    Ombrix::Analytics::AnalyticsManager _analyticsManager;
    Scope _listening{this};
};

}  // namespace glacet
