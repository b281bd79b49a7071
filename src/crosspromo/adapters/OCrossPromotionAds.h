/// The formats of the cross-promotion back end. Each turns requests into calls of the SDK, and the SDK's
/// events into the answer for its caller.
#pragma once

#include "ads/service/AdvertisementBase.h"
#include "crosspromo/core/CrossPromotionCallbacks.h"
#include "framework/app/GameEventManager.h"

namespace glacet::Ombrix::Ads {

/// `None` for a format that the SDK lacks.
CrossPromotion::AdType ToOCrossPromotionAdType(AdType adType);

/// A show that falls back is not answered: whoever listens to the SDK's fallback event takes the request
/// over.
class OCrossPromotionFullScreenAds : public FullScreenAdvertisement {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    [[nodiscard]] bool IsAdReady() const override;

protected:
    [[nodiscard]] CrossPromotion::FormatEvents Events() const;

private:
    void RequestLoad() override;
    void RequestShow() override;
};

/// Begins to load when it is registered, and succeeds when the player closes it.
class OCrossPromotionInterstitialAds final : public OCrossPromotionFullScreenAds {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    using OCrossPromotionFullScreenAds::CancelLoading;
};

/// Succeeds as soon as it has been watched, while its screen is still up.
class OCrossPromotionRewardAds final : public OCrossPromotionFullScreenAds {
public:
    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    void StopLoading() { CancelLoading(); }
};

class OCrossPromotionBannerAds final : public AdvertisementBase {
public:
    explicit OCrossPromotionBannerAds(IGameEventManager& gameEventManager)
        : AdvertisementBase(RetryingAdLoader::kView), _gameEventManager(gameEventManager) {}

    void Initialize(Ads::AdType adType, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    /// True from the first banner on, for the SDK loads the next one by itself.
    [[nodiscard]] bool IsAdReady() const override { return _isLoaded; }
    void Close() override;
    [[nodiscard]] bool IsRunning() const override { return _isShowing; }

private:
    void RequestLoad() override;

    IGameEventManager& _gameEventManager;
    bool _isLoaded = false;
};

}  // namespace glacet::Ombrix::Ads
