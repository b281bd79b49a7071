/// The facade of a run that has nothing to show, such as one of the board alone.
#pragma once

#include "ads/IAdvertisementManager.h"

namespace glacet {

class NoAdvertisements final : public IAdvertisementManager {
public:
    using IAdvertisementManager::Show;

    void InitializeService() override {}
    void Register(Ombrix::Ads::AdType, const OmbrixAds::Data::Info&) override {}
    void Show(AdsEventType, Ombrix::Ads::ResultCallback resultCallback, std::any) override {
        resultCallback(false, false, Ombrix::Ads::AdType::None);
    }
    void CloseAds(Ombrix::Ads::AdType) override {}

    [[nodiscard]] bool IsAdsShowing(Ombrix::Ads::AdType) const override { return false; }
    [[nodiscard]] bool CheckFullScreenAds() const override { return false; }
    [[nodiscard]] bool IsReady(AdsEventType) const override { return false; }
    [[nodiscard]] Rect GetBannerRect() const override { return {}; }
};

}  // namespace glacet
