#include "ads/combined/OCrossPromotionCombinedAdvertisement.h"

#include "crosspromo/core/CrossPromotionCallbacks.h"

namespace glacet::Ombrix::Ads {

void OCrossPromotionCombinedPlainAds::Initialize(AdType adType) {
    _adType = adType;
    LoadAd();
}

void OCrossPromotionCombinedPlainAds::Show(ResultCallback resultCallback, const std::any& adEventData) {
    _service.Show(_adType, std::move(resultCallback), {}, adEventData);
}

OCrossPromotionCombinedInterstitialAds::OCrossPromotionCombinedInterstitialAds(
    IAdvertisementsService& crossPromotion, IAdvertisementsService& another)
    : _ocrossPromotionAdvertisementService(crossPromotion), _anotherAdvertisementsService(another) {}

void OCrossPromotionCombinedInterstitialAds::Initialize(AdType adType) {
    _adType = adType;
    CrossPromotion::CrossPromotionCallbacks->OnInterstitialFallbackEvent.Add(
        this, [this] { OnInterstitialFallback(); });
    LoadAd();
}

void OCrossPromotionCombinedInterstitialAds::Show(ResultCallback resultCallback,
                                                  const std::any& adEventData) {
    const ResultCallback passedOn{
        this, [this, caller = std::move(resultCallback)](bool success, bool canceled, AdType adType) {
            // First, for the caller may begin the next show.
            OnShowResultEvent();
            caller(success, canceled, adType);
        }};
    _fallbackInfo = {passedOn, adEventData};
    _currentAdvertisementsService = &_ocrossPromotionAdvertisementService;
    _ocrossPromotionAdvertisementService.Show(_adType, passedOn, {this, [this] { OnInterstitialFallback(); }},
                                              adEventData);
}

void OCrossPromotionCombinedInterstitialAds::LoadAd() {
    _ocrossPromotionAdvertisementService.LoadAd(_adType);
    _anotherAdvertisementsService.LoadAd(_adType);
}

void OCrossPromotionCombinedInterstitialAds::Close() {
    if (_currentAdvertisementsService) _currentAdvertisementsService->CloseAds(_adType);
}

void OCrossPromotionCombinedInterstitialAds::OnInterstitialFallback() {
    const auto request = std::exchange(_fallbackInfo, std::nullopt);
    if (!request) return;
    _currentAdvertisementsService = &_anotherAdvertisementsService;
    _anotherAdvertisementsService.Show(_adType, request->resultCallback, {}, request->adEventData);
}

void OCrossPromotionCombinedInterstitialAds::OnShowResultEvent() {
    _currentAdvertisementsService = nullptr;
    _fallbackInfo.reset();
}

}  // namespace glacet::Ombrix::Ads
