/// The advertising records on the event bus.
#pragma once

#include "ads/AdType.h"

namespace glacet {

/// A show other than a banner's has ended.
struct AdvertisementWatchedEvent {
    bool Success = false;
    bool Canceled = false;
    Ombrix::Ads::AdType AdType = Ombrix::Ads::AdType::None;
    /// The `AdsEventType` that was asked for.
    int AdEventID = 0;
};

/// The catalogue's ad units have been registered.
struct AdvertisementDataInitializedEvent {};

struct BannerSettingsUpdatedEvent {};

}  // namespace glacet
