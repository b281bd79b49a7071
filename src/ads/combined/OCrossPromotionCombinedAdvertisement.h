/// How one type of advertisement is shared out between the two back ends of the combined service, which owns
/// these and the back ends alike.
#pragma once

#include <optional>

#include "ads/service/IAdvertisementsService.h"

namespace glacet::Ombrix::Ads {

class IOCrossPromotionCombinedAdvertisement {
public:
    virtual ~IOCrossPromotionCombinedAdvertisement() = default;

    /// Starts the first load.
    virtual void Initialize(AdType adType) = 0;
    virtual void Show(ResultCallback resultCallback, const std::any& adEventData) = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;
};

/// A type that is never a house promotion.
class OCrossPromotionCombinedPlainAds final : public IOCrossPromotionCombinedAdvertisement {
public:
    explicit OCrossPromotionCombinedPlainAds(IAdvertisementsService& service) : _service(service) {}

    void Initialize(AdType adType) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    void LoadAd() override { _service.LoadAd(_adType); }
    void Close() override { _service.CloseAds(_adType); }

private:
    IAdvertisementsService& _service;
    AdType _adType = AdType::None;
};

using OCrossPromotionCombinedRewardAds = OCrossPromotionCombinedPlainAds;
using OCrossPromotionCombinedBannerAds = OCrossPromotionCombinedPlainAds;
using OCrossPromotionCombinedMRECAds = OCrossPromotionCombinedPlainAds;

/// Offers each show to the cross-promotion side, and gives it to the other when that falls back.
class OCrossPromotionCombinedInterstitialAds final : public IOCrossPromotionCombinedAdvertisement,
                                                     public Owner {
public:
    OCrossPromotionCombinedInterstitialAds(IAdvertisementsService& crossPromotion,
                                           IAdvertisementsService& another);

    void Initialize(AdType adType) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    void LoadAd() override;
    void Close() override;

private:
    struct OCrossPromotionFallbackInfo {
        ResultCallback resultCallback;
        std::any adEventData;
    };

    void OnInterstitialFallback();
    void OnShowResultEvent();

    IAdvertisementsService& _ocrossPromotionAdvertisementService;
    IAdvertisementsService& _anotherAdvertisementsService;
    AdType _adType = AdType::None;
    /// Both are empty while no show runs.
    IAdvertisementsService* _currentAdvertisementsService = nullptr;
    std::optional<OCrossPromotionFallbackInfo> _fallbackInfo;
};

}  // namespace glacet::Ombrix::Ads
