/// What every back end has in common: a table that owns at most one format of each type, and the calls that
/// only pass through it.
#pragma once

#include <map>
#include <memory>

#include "ads/service/IAdvertisement.h"
#include "ads/service/IAdvertisementsService.h"

namespace glacet::Ombrix::Ads {

class AdvertisementsServiceBase : public IAdvertisementsService, public Owner {
public:
    [[nodiscard]] bool IsAdReady(AdType adType) const override;
    void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
              const std::any& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    [[nodiscard]] bool IsAdsShowing(AdType adType) const override;
    [[nodiscard]] std::int64_t GetWatchedTime(AdType adType) const override;

protected:
    /// Null for a type that is not registered.
    [[nodiscard]] IAdvertisement* Find(AdType adType) const;
    /// Keeps the format and initialises it.
    void Add(AdType adType, std::unique_ptr<IAdvertisement> format, const std::string& adUnit);
    /// Tells those who listen now, once.
    void AnnounceInitialized();

private:
    std::map<AdType, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace glacet::Ombrix::Ads
