/// One advertising back end, with all its formats.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "ads/AdType.h"
#include "platform/core/Math.h"

namespace glacet::Ombrix::Ads {

class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsAdReady(AdType adType) const = 0;
    /// Creates the format of that type, unless there is one.
    virtual void Register(AdType adType, const std::string& adUnit) = 0;

    /// A back end that cannot serve the type calls `fallbackCallback` if there is one, and otherwise answers
    /// that nothing was shown.
    virtual void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                      const std::any& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    [[nodiscard]] virtual bool IsAdsShowing(AdType adType) const = 0;

    virtual void SetConsentInformation(bool value) = 0;
    /// In screen pixels; all zero while no banner shows.
    [[nodiscard]] virtual Rect GetBannerSize() const = 0;
    /// When that format's last show began, in seconds since 1970.
    [[nodiscard]] virtual std::int64_t GetWatchedTime(AdType adType) const = 0;

    Event<> OnInitializedEvent;
};

}  // namespace glacet::Ombrix::Ads
