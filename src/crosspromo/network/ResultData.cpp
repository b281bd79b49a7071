#include "crosspromo/network/ResultData.h"

#include "platform/storage/JsonMap.h"

namespace glacet::Ombrix::CrossPromotion::inline Network {

void SessionRatios::MapJson(JsonMap& map) {
    map("banner_placement_ratio", banner_placement_ratio);
    map("interstitial_placement_ratio", interstitial_placement_ratio);
    map("reward_placement_ratio", reward_placement_ratio);
}

void SessionResultData::MapJson(JsonMap& map) {
    map("data", data);
}

void PromotionAd::MapJson(JsonMap& map) {
    map("ad_id", ad_id)("destination_app_name", destination_app_name);
    map("landing_type", landing_type)("landing_destination", landing_destination);
    map("impression_postback", impression_postback)("placement_type", placement_type);
    map("skippable_after", skippable_after)("start_as_muted", start_as_muted);
    map("resource_type", resource_type)("resource_url", resource_url);
}

void PromotionAds::MapJson(JsonMap& map) {
    map("banner", banner)("interstitial", interstitial)("reward", reward);
}

void RequestResultData::MapJson(JsonMap& map) {
    map("data", data);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Network
