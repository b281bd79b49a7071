/// The facade of the real game. It asks the catalogue which format a placement has, and owns the combined
/// service that shows it. The container owns the facade.
#pragma once

#include <memory>
#include <optional>

#include "ads/IAdvertisementManager.h"
#include "ads/combined/OCrossPromotionCombinedAdvertisementsService.h"
#include "platform/anim/Routine.h"

namespace glacet {

class AdvertisementManager final : public IAdvertisementManager, public Owner {
public:
    using AdType = Ombrix::Ads::AdType;
    using ResultCallback = Ombrix::Ads::ResultCallback;
    using IAdvertisementManager::Show;

    AdvertisementManager();

    void InitializeService() override;
    void Register(AdType adType, const OmbrixAds::Data::Info& itemInfo) override;
    void Show(AdsEventType adEventType, ResultCallback resultCallback, std::any adEventData) override;
    void CloseAds(AdType adType) override { _service->CloseAds(adType); }

    [[nodiscard]] bool IsAdsShowing(AdType adType) const override { return _service->IsAdsShowing(adType); }
    [[nodiscard]] bool CheckFullScreenAds() const override;
    [[nodiscard]] bool IsReady(AdsEventType adEventType) const override;
    [[nodiscard]] Rect GetBannerRect() const override { return _service->GetBannerSize(); }

private:
    /// A show other than a banner's, from its request to its answer.
    struct AdShowInfo {
        AdsEventType placement{};
        AdType type = AdType::None;
        /// What a full-screen show puts back when it ends.
        bool needToShowBanner = false;
        float volume = 1;
        ResultCallback resultCallback;
    };

    Routine DelayInitializeAds();
    void BeginShow(AdsEventType placement, AdType type, ResultCallback resultCallback,
                   const std::any& adEventData);
    void OnWatched(bool success, bool canceled);

    std::unique_ptr<Ombrix::Ads::IOCrossPromotionCombinedAdvertisementsService> _service;
    std::optional<AdShowInfo> _show;
};

}  // namespace glacet
