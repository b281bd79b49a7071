/*
 * Turns the server's records into the SDK's own types; where a record is missing, it logs an error
 * and keeps the defaults.
 */
#include "crosspromo/data/AdInfo.h"

#include <limits>

#include "crosspromo/utils/AdTypeUtils.h"
#include "crosspromo/utils/CrossPromotionLog.h"

namespace glacet::Ombrix::CrossPromotion::inline Data {

AdInfo::AdInfo(const std::optional<RequestResultData::AdData>& record) {
    if (!record) {
        CrossPromotionLog::DebugError("[OCrossPromotion.AdInfo] RequestResultData.AdData is null.");
        // Leaves Id at 0 and PlacementType at None.
        return;
    }
    Id = record->ad_id;
    DestinationName = record->destination_app_name;
    LandingType = record->landing_type;
    LadingDestination = record->landing_destination;
    ImpressionPostbackUrl = record->impression_postback;
    PlacementType = AdTypeUtils::ToAdType(record->placement_type);
    SkippableTime = record->skippable_after;
    // Only 1 starts the ad muted; 0 or 2 gives false.
    StartAsMute = record->start_as_muted == 1;
    ResourceType = AdResourceTypeUtils::ToAdResourceType(record->resource_type);
    ResourceUrl = record->resource_url;
}

AdPlacementRatio::AdPlacementRatio(const SessionResultData& result) {
    if (!result.data) {
        CrossPromotionLog::DebugError("[OCrossPromotion.AdPlacementRatio] SessionResultData is null.");
        // All three chances stay 0, which reads the same as a server's answer of 0.
        return;
    }
    BannerRatio = result.data->banner_placement_ratio;
    InterstitialRatio = result.data->interstitial_placement_ratio;
    RewardRatio = result.data->reward_placement_ratio;
}

int AdPlacementRatio::Of(AdType type) const {
    switch (type) {
        case AdType::Banner: return BannerRatio;
        case AdType::Interstitial: return InterstitialRatio;
        case AdType::Reward: return RewardRatio;
        case AdType::None: break;
    }
    // Reached for None and for a value outside the enum: the result is far above any percentage,
    // so it cannot be mistaken for a real chance.
    return std::numeric_limits<int>::max();
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Data
