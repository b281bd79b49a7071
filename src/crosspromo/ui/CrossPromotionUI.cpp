#include "crosspromo/ui/CrossPromotionUI.h"

#include "platform/scene/Properties.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

void CrossPromotionUI::Configure(const Properties& properties) {
    _uiObject = properties.Object("uiObject");
    _bannerUI = properties.Ref<CrossPromotionBannerUI>("bannerUI");
    _interstitialUI = properties.Ref<CrossPromotionInterstitialUI>("interstitialUI");
    _rewardUI = properties.Ref<CrossPromotionRewardUI>("rewardUI");
}

void CrossPromotionUI::Initialize(ICrossPromotionController& controller, ICrossPromotionAnalytics& analytics,
                                  const CrossPromotionConfig& config) {
    _interstitialUI->Initialize(controller, analytics, config);
    _rewardUI->Initialize(controller, analytics, config);
}

void CrossPromotionUI::Preload(const AdInfo& adInfo, const AdResource& preloadData,
                               PreparedCallback preparedCallback, ErrorCallback timeOutCallback) {
    CrossPromotionFullScreenUI* screen = ScreenOf(adInfo.PlacementType);
    if (!screen) return preparedCallback(adInfo, preloadData);
    screen->PreloadAd(adInfo, preloadData, std::move(preparedCallback), std::move(timeOutCallback));
}

void CrossPromotionUI::Show(const AdInfo& adInfo, const AdResource& resource, AdInfoCallback successCallback,
                            const Action<AdType>& fallbackCallback) {
    CrossPromotionFullScreenUI* screen = ScreenOf(adInfo.PlacementType);
    if (!screen && adInfo.PlacementType != AdType::Banner) return;

    SetShowing(adInfo, true);
    const bool isShown = screen ? screen->ShowAd(adInfo, resource, std::move(successCallback))
                                : _bannerUI->ShowAd(adInfo, resource, successCallback);
    if (isShown) return;
    // Left on the list, the promotion would make every later show end without any event.
    SetShowing(adInfo, false);
    fallbackCallback(adInfo.PlacementType);
}

void CrossPromotionUI::Close(const AdInfo& adInfo, const AdInfoCallback& closeCallback) {
    if (CrossPromotionFullScreenUI* screen = ScreenOf(adInfo.PlacementType)) {
        screen->CloseAd();
    } else if (adInfo.PlacementType == AdType::Banner) {
        _bannerUI->CloseAd();
    } else {
        return;
    }
    SetShowing(adInfo, false);
    closeCallback(adInfo);
}

CrossPromotionFullScreenUI* CrossPromotionUI::ScreenOf(AdType type) const {
    if (type == AdType::Interstitial) return _interstitialUI;
    return type == AdType::Reward ? _rewardUI : nullptr;
}

void CrossPromotionUI::SetShowing(const AdInfo& adInfo, bool isShowing) {
    if (isShowing) {
        _showingList.insert(adInfo.Id);
    } else {
        _showingList.erase(adInfo.Id);
    }
    _uiObject->SetActive(!_showingList.empty());
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
