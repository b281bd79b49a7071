/// The replies of the cross-promotion server, with its own names for their members.
#pragma once

#include <optional>
#include <string>

namespace glacet {
class JsonMap;
}

namespace glacet::Ombrix::CrossPromotion::inline Network {

// The records inside the replies stand apart from them: a record nested in another could not yet be made in
// an optional member of it, as some compilers see the nesting.

struct SessionRatios {
    void MapJson(JsonMap& map);

    int banner_placement_ratio = 0;
    int interstitial_placement_ratio = 0;
    int reward_placement_ratio = 0;
};

struct SessionResultData {
    using Data = SessionRatios;

    void MapJson(JsonMap& map);

    std::optional<Data> data;
};

struct PromotionAd {
    void MapJson(JsonMap& map);
    [[nodiscard]] bool IsEmpty() const { return resource_url.empty() && landing_destination.empty(); }

    int ad_id = 0;
    std::string destination_app_name;
    std::string landing_type;
    std::string landing_destination;
    std::string impression_postback;
    std::string placement_type;
    int skippable_after = 0;
    int start_as_muted = 0;
    std::string resource_type;
    std::string resource_url;
};

struct PromotionAds {
    void MapJson(JsonMap& map);

    std::optional<PromotionAd> banner;
    std::optional<PromotionAd> interstitial;
    std::optional<PromotionAd> reward;
};

struct RequestResultData {
    using AdData = PromotionAd;
    using Data = PromotionAds;

    void MapJson(JsonMap& map);

    std::optional<Data> data;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Network
