/// The sender's configuration asset. The asset holds the switches; the address and the key are the settings
/// `analytics_url` and `analytics.api_key`.
#pragma once

#include <string>

#include "platform/storage/JsonFwd.h"

namespace glacet::Ombrix::Analytics {

struct OmbrixAnalyticsConfig {
    [[nodiscard]] bool IsUsable() const { return !URL.empty() && !APIKey.empty(); }

    std::string URL;
    std::string APIKey;
    bool SendSessionStartEvent = false;
    bool IgnoreUserIdForSessionStartEvent = false;
    bool SendRegisteredEvent = false;
    /// In seconds. The wait before a retry is this times the failures so far.
    float RetryDuration = 0;
};

void from_json(const Json& asset, OmbrixAnalyticsConfig& config);

}  // namespace glacet::Ombrix::Analytics
