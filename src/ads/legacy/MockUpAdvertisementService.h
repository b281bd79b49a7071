/// A back end that needs no SDK, for trying the advertising code without advertisements: every show succeeds
/// at once, and every format always counts as showing.
#pragma once

#include "ads/service/AdvertisementsServiceBase.h"

namespace glacet::Ombrix::Ads {

/// Serves as any of the four formats.
class MockUpAdvertisement final : public IAdvertisement {
public:
    [[nodiscard]] Ads::AdType AdType() const override { return _adType; }
    [[nodiscard]] const std::string& AdUnitId() const override { return _adUnitId; }

    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any&) override {
        resultCallback(true, false, _adType);
    }
    [[nodiscard]] bool IsAdReady() const override { return true; }
    void LoadAd() override {}
    void Close() override {}
    [[nodiscard]] bool IsRunning() const override { return false; }
    [[nodiscard]] bool IsShowing() const override { return false; }
    [[nodiscard]] std::int64_t GetWatchedTime() const override;

private:
    Ads::AdType _adType = Ads::AdType::None;
    std::string _adUnitId;
};

class MockUpAdvertisementService final : public AdvertisementsServiceBase {
public:
    void Initialize() override { AnnounceInitialized(); }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] bool IsAdReady(AdType) const override { return true; }
    void Register(AdType adType, const std::string& adUnit) override;
    /// Never answers for a type that is not registered.
    void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
              const std::any& adEventData) override;
    [[nodiscard]] bool IsAdsShowing(AdType) const override { return true; }
    void SetConsentInformation(bool) override {}
    [[nodiscard]] Rect GetBannerSize() const override;
};

}  // namespace glacet::Ombrix::Ads
