/*
 * Reads the SDK's timeouts and templates from a JSON resource, and its server addresses from the
 * settings.
 */
#include "crosspromo/core/CrossPromotionConfig.h"

#include "platform/core/Settings.h"
#include "platform/net/Url.h"
#include "platform/storage/JsonMap.h"
#include "platform/storage/Resources.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

std::string BaseUrl(std::string_view setting) {
    std::string url = JoinUrl(Settings::Current().String(setting));
    // One trailing slash is dropped, so a setting may be written with or without it.
    if (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

std::optional<CrossPromotionConfig> CrossPromotionConfig::Load() {
    const auto text = Resources::LoadText("OmbrixCrossPromotionConfig");
    // A missing resource and an unreadable one look the same to the caller.
    return text ? TryMapText<CrossPromotionConfig>(*text) : std::nullopt;
}

std::string CrossPromotionConfig::LiveUrl() {
    return BaseUrl("cross_promotion_url");
}

std::string CrossPromotionConfig::DevUrl() {
    return BaseUrl("cross_promotion_url_dev");
}

void CrossPromotionConfig::MapJson(JsonMap& map) {
    // The keys are those of the resource, underscore included, so they must stay when a field is
    // renamed.
    map("_networkTimeOut", NetworkTimeOut)("_videoLoadingTimeOut", VideoLoadingTimeOut);
    map("_uiPrefab", UIPrefab)("_debuggerUIPrefab", DebuggerUIPrefab);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
