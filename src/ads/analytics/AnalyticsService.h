/// The game's one analytics back end: the maker's own service. It owns the sender of the current session.
#pragma once

#include "ads/analytics/AnalyticsManager.h"
#include "ads/analytics/OmbrixAnalyticsManager.h"

namespace glacet {

class AnalyticsService final : public Ombrix::Analytics::IAnalyticsService {
public:
    using EventArgs = Ombrix::Analytics::EventArgs;

    /// Replaces the sender. Events are dropped until there is one.
    void Initialize() override;
    void LogEvent(const std::string& eventName, const EventArgs& args) override;
    /// Always goes out as "purchase", with `args` alone.
    void LogIAPEvent(const std::string& eventName, const EventArgs& args, const Product& product,
                     bool isRestored) override;

    /// Once for each installation.
    void LogRegisteredInGameEvent();
    static std::string GetUID();

private:
    std::unique_ptr<Ombrix::Analytics::IOmbrixAnalyticsManager> _analyticsManager;
};

}  // namespace glacet
