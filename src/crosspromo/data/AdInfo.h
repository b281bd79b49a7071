/// What the SDK keeps of the server's replies: a promotion, its media, and how often each format is shown.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "crosspromo/data/AdTypes.h"
#include "crosspromo/network/ResultData.h"
#include "platform/render/Sprite.h"

namespace glacet::Ombrix::CrossPromotion::inline Data {

struct AdInfo {
    AdInfo() = default;
    explicit AdInfo(const std::optional<RequestResultData::AdData>& record);

    int Id = 0;
    std::string DestinationName;
    std::string LandingType;
    /// The address that a tap opens.
    std::string LadingDestination;
    std::string ImpressionPostbackUrl;
    AdType PlacementType = AdType::None;
    /// In seconds; 0 for an ad that cannot be skipped.
    int SkippableTime = 0;
    bool StartAsMute = false;
    AdResourceType ResourceType = AdResourceType::None;
    std::string ResourceUrl;
};

using AdInfoTable = std::map<AdType, AdInfo>;
using AdInfoCallback = Action<const AdInfo&>;

/// A promotion's media: the path of its file or, once a picture has been decoded, the sprite.
using AdResource = std::variant<std::string, SpriteRef>;
using PreparedCallback = Action<const AdInfo&, const AdResource&>;

/// The chance, in percent, that a show of each format uses a house ad.
struct AdPlacementRatio {
    AdPlacementRatio() = default;
    explicit AdPlacementRatio(const SessionResultData& result);

    [[nodiscard]] int Of(AdType type) const;

    int BannerRatio = 0;
    int InterstitialRatio = 0;
    int RewardRatio = 0;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Data
