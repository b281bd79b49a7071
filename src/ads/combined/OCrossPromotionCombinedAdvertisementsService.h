/// The one back end that the facade drives: the maker's own promotions, paired with another service. Only an
/// interstitial is ever a promotion; questions go to both. It owns the two.
#pragma once

#include <map>
#include <memory>

#include "ads/combined/OCrossPromotionCombinedAdvertisement.h"

namespace glacet::Ombrix::Ads {

class IOCrossPromotionCombinedAdvertisementsService {
public:
    virtual ~IOCrossPromotionCombinedAdvertisementsService() = default;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsAdReady(AdType adType) const = 0;
    /// A type that was only registered with an empty unit cannot be shown.
    virtual void Register(AdType adType, const std::string& adUnit) = 0;
    virtual void Show(AdType adType, ResultCallback resultCallback, const std::any& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    [[nodiscard]] virtual bool IsAdsShowing(AdType adType) const = 0;
    virtual void SetConsentInformation(bool value) = 0;
    [[nodiscard]] virtual Rect GetBannerSize() const = 0;
};

class OCrossPromotionCombinedAdvertisementsService final
    : public IOCrossPromotionCombinedAdvertisementsService {
public:
    OCrossPromotionCombinedAdvertisementsService(std::unique_ptr<IAdvertisementsService> crossPromotion,
                                                 std::unique_ptr<IAdvertisementsService> another);

    void Initialize() override;
    [[nodiscard]] bool IsAvailable() const override;
    [[nodiscard]] bool IsAdReady(AdType adType) const override;
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ResultCallback resultCallback, const std::any& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    [[nodiscard]] bool IsAdsShowing(AdType adType) const override;
    void SetConsentInformation(bool value) override;
    [[nodiscard]] Rect GetBannerSize() const override;

private:
    [[nodiscard]] IOCrossPromotionCombinedAdvertisement* Find(AdType adType) const;
    [[nodiscard]] std::unique_ptr<IOCrossPromotionCombinedAdvertisement> CreateAdsPoolObj(
        AdType adsType) const;

    std::unique_ptr<IAdvertisementsService> _crossPromotion;
    std::unique_ptr<IAdvertisementsService> _another;
    std::map<AdType, std::unique_ptr<IOCrossPromotionCombinedAdvertisement>> _adsTable;
};

}  // namespace glacet::Ombrix::Ads
