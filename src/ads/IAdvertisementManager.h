/// The game's one entry point for advertisements. One show runs at a time; a full-screen one silences the
/// game and takes the banner away while it lasts.
#pragma once

#include <any>

#include "ads/AdType.h"
#include "ads/AdsEventType.h"
#include "platform/core/Math.h"

namespace glacet {

namespace OmbrixAds::Data {
struct Info;
}

class IAdvertisementManager {
public:
    virtual ~IAdvertisementManager() = default;

    virtual void InitializeService() = 0;
    virtual void Register(Ombrix::Ads::AdType adType, const OmbrixAds::Data::Info& itemInfo) = 0;

    /// The answer may come before this returns. Only a medium rectangle reads `adEventData`: its position.
    virtual void Show(AdsEventType adEventType, Ombrix::Ads::ResultCallback resultCallback,
                      std::any adEventData) = 0;
    void Show(AdsEventType adEventType, Ombrix::Ads::ResultCallback resultCallback = {}) {
        Show(adEventType, std::move(resultCallback), {});
    }
    virtual void CloseAds(Ombrix::Ads::AdType adType) = 0;

    [[nodiscard]] virtual bool IsAdsShowing(Ombrix::Ads::AdType adType) const = 0;
    /// Whether an interstitial or a rewarded advertisement is in progress.
    [[nodiscard]] virtual bool CheckFullScreenAds() const = 0;
    [[nodiscard]] virtual bool IsReady(AdsEventType adEventType) const = 0;

    /// In screen pixels; all zero while no banner shows.
    [[nodiscard]] virtual Rect GetBannerRect() const = 0;
    [[nodiscard]] Vec2 GetBannerSize(AdsEventType /*adEventType*/) const { return GetBannerRect().Size(); }
};

}  // namespace glacet
