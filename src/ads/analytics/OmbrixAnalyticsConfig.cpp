#include "ads/analytics/OmbrixAnalyticsConfig.h"

#include "platform/core/Settings.h"
#include "platform/net/Url.h"
#include "platform/storage/Json.h"

namespace glacet::Ombrix::Analytics {

void from_json(const Json& asset, OmbrixAnalyticsConfig& config) {
    config.URL = JoinUrl(Settings::Current().String("analytics_url"));
    config.APIKey = Settings::Current().String("analytics.api_key");
    config.SendSessionStartEvent = JsonBool(asset, "sendSessionStartEvent");
    config.IgnoreUserIdForSessionStartEvent = JsonBool(asset, "ignoreUserIdForSessionStartEvent");
    config.SendRegisteredEvent = JsonBool(asset, "sendRegisteredEvent");
    config.RetryDuration = static_cast<float>(JsonDouble(asset, "retryDuration"));
}

}  // namespace glacet::Ombrix::Analytics
