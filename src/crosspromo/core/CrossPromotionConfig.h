/// The SDK's configuration: the resource "OmbrixCrossPromotionConfig", and the settings that name its
/// servers.
#pragma once

#include <optional>
#include <string>

namespace glacet {
class JsonMap;
}

namespace glacet::Ombrix::CrossPromotion::inline Core {

struct CrossPromotionConfig {
    static constexpr const char* SdkVersion = "1.1.0";

    /// Nothing when the resource is missing or cannot be read.
    static std::optional<CrossPromotionConfig> Load();

    /// The settings `cross_promotion_url` and `cross_promotion_url_dev`.
    static std::string LiveUrl();
    static std::string DevUrl();

    void MapJson(JsonMap& map);

    /// Seconds for an exchange, and for preparing a video.
    int NetworkTimeOut = 0;
    int VideoLoadingTimeOut = 0;
    /// The templates of the ad screens and of the debug tool.
    std::string UIPrefab;
    std::string DebuggerUIPrefab;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
