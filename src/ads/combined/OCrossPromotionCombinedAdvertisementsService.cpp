#include "ads/combined/OCrossPromotionCombinedAdvertisementsService.h"

#include "framework/sdk/Log.h"

namespace glacet::Ombrix::Ads {

using CombinedService = OCrossPromotionCombinedAdvertisementsService;

CombinedService::OCrossPromotionCombinedAdvertisementsService(
    std::unique_ptr<IAdvertisementsService> crossPromotion, std::unique_ptr<IAdvertisementsService> another)
    : _crossPromotion(std::move(crossPromotion)), _another(std::move(another)) {}

void CombinedService::Initialize() {
    _crossPromotion->Initialize();
    _another->Initialize();
}

bool CombinedService::IsAvailable() const {
    return _crossPromotion->IsAvailable() || _another->IsAvailable();
}

bool CombinedService::IsAdReady(AdType adType) const {
    return _crossPromotion->IsAdReady(adType) || _another->IsAdReady(adType);
}

void CombinedService::Register(AdType adType, const std::string& adUnit) {
    _crossPromotion->Register(adType, adUnit);
    _another->Register(adType, adUnit);
    if (adType == AdType::None || adUnit.empty() || Find(adType)) return;

    auto advertisement = CreateAdsPoolObj(adType);
    if (!advertisement) return Log::Error("There is no type for {}!", NameOf(adType));
    advertisement->Initialize(adType);
    _adsTable.emplace(adType, std::move(advertisement));
}

void CombinedService::Show(AdType adType, ResultCallback resultCallback, const std::any& adEventData) {
    auto* advertisement = IsAvailable() ? Find(adType) : nullptr;
    if (!advertisement) return resultCallback(false, false, adType);
    advertisement->Show(std::move(resultCallback), adEventData);
}

void CombinedService::LoadAd(AdType adType) {
    if (auto* advertisement = Find(adType)) advertisement->LoadAd();
}

void CombinedService::CloseAds(AdType adType) {
    if (auto* advertisement = Find(adType)) advertisement->Close();
}

bool CombinedService::IsAdsShowing(AdType adType) const {
    return _crossPromotion->IsAdsShowing(adType) || _another->IsAdsShowing(adType);
}

void CombinedService::SetConsentInformation(bool value) {
    _crossPromotion->SetConsentInformation(value);
    _another->SetConsentInformation(value);
}

Rect CombinedService::GetBannerSize() const {
    for (const IAdvertisementsService* service : {_crossPromotion.get(), _another.get()}) {
        if (service->IsAdsShowing(AdType::Banner)) return service->GetBannerSize();
    }
    return {};
}

IOCrossPromotionCombinedAdvertisement* CombinedService::Find(AdType adType) const {
    const auto found = _adsTable.find(adType);
    return found == _adsTable.end() ? nullptr : found->second.get();
}

std::unique_ptr<IOCrossPromotionCombinedAdvertisement> CombinedService::CreateAdsPoolObj(
    AdType adsType) const {
    switch (adsType) {
        case AdType::Interstitial:
            return std::make_unique<OCrossPromotionCombinedInterstitialAds>(*_crossPromotion, *_another);
        case AdType::Reward: return std::make_unique<OCrossPromotionCombinedRewardAds>(*_another);
        case AdType::Banner: return std::make_unique<OCrossPromotionCombinedBannerAds>(*_another);
        case AdType::MREC: return std::make_unique<OCrossPromotionCombinedMRECAds>(*_another);
        default: return nullptr;
    }
}

}  // namespace glacet::Ombrix::Ads
