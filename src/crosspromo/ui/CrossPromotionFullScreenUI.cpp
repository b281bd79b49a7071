#include "crosspromo/ui/CrossPromotionFullScreenUI.h"

#include "crosspromo/core/CrossPromotionSdk.h"
#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/device/Device.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {
namespace {

constexpr double kSecondsUntilWatched = 30;

}  // namespace

void CrossPromotionFullScreenUI::Configure(const Properties& properties) {
    _fullScreenImage = properties.Ref<CrossPromotionFullScreenImage>("Ad_Image");
    _fullScreenVideo = properties.Ref<CrossPromotionFullScreenVideo>("Ad_Video");
    _closeObject = properties.Object("Close_Button");
    _soundButton = properties.Ref<CrossPromotionSoundButton>("Sound_Button");
    _bottomPlayTimeUI = properties.Ref<CrossPromotionGaugeUI>("BottomGauge");
    _circlePlayTimeUI = properties.Ref<CrossPromotionGaugeUI>("CircleGauge");
    properties.Ref<Button>("Media_Button")->OnClick.Add(this, &CrossPromotionFullScreenUI::OnScreenClicked);
    properties.Ref<Button>("Close_Button")
        ->OnClick.Add(this, &CrossPromotionFullScreenUI::OnCloseButtonClicked);
}

void CrossPromotionFullScreenUI::Initialize(ICrossPromotionController& controller,
                                            ICrossPromotionAnalytics& analytics,
                                            const CrossPromotionConfig& config) {
    _crossPromotionController = &controller;
    _crossPromotionAnalytics = &analytics;
    _fullScreenVideo->Initialize(config);
}

void CrossPromotionFullScreenUI::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                           PreparedCallback preparedCallback, ErrorCallback timeOutCallback) {
    ICrossPromotionFullScreenResourceUI* media = GetFullScreenResourceUI(adInfo);
    if (!media) return preparedCallback(adInfo, preloadData);
    media->PreloadAd(adInfo, preloadData, std::move(preparedCallback), std::move(timeOutCallback));
}

bool CrossPromotionFullScreenUI::ShowAd(const AdInfo& adInfo, const AdResource& resource,
                                        AdInfoCallback successCallback) {
    ICrossPromotionFullScreenResourceUI* media = GetFullScreenResourceUI(adInfo);
    if (!media || !media->IsAdPrepared(resource)) return false;

    StopVideoEndWaitingCoroutine();
    _adInfo = adInfo;
    _fullScreenResourceUI = media;
    _successCallback = std::move(successCallback);
    _videoFinishEventOccured = false;

    _fullScreenImage->BeforeShowAd();
    _fullScreenVideo->BeforeShowAd();
    _bottomPlayTimeUI->UpdateGauge(0);
    _circlePlayTimeUI->UpdateGauge(0);
    _soundButton->SetMute(adInfo.StartAsMute);
    SetEnded(false);
    OnShowAd();
    Object().SetActive(true);

    CrossPromotionLog::DebugInfo("[OCrossPromotionUI.ShowAd] {}, {}, {}, {}", adInfo.Id,
                                 NameOf(adInfo.PlacementType), adInfo.ResourceUrl, adInfo.LadingDestination);
    media->ShowAd(resource);
    _waitingForVideoEndCoroutine = StartCoroutine(WaitForVideoEnd());
    return true;
}

Routine CrossPromotionFullScreenUI::WaitForVideoEnd() {
    while (_fullScreenResourceUI->IsPlaying()) {
        co_await NextFrame();
        _fullScreenResourceUI->UpdatePlayTime();
        _bottomPlayTimeUI->UpdateGauge(_fullScreenResourceUI->GetNormalizedCurrentTime());
        OnWaitingForVideo();
        if (_fullScreenResourceUI->GetCurrentTime() > kSecondsUntilWatched) {
            CountAsWatched(&ICrossPromotionAnalytics::LogAdFinish);
        }
        // Whoever was told may have closed the screen.
        if (_adEnded) co_return;
    }
    OnVideoEnd();
    CountAsWatched(&ICrossPromotionAnalytics::LogAdFinish);
}

void CrossPromotionFullScreenUI::OnVideoEnd() {
    SetEnded(true);
}

void CrossPromotionFullScreenUI::SetEnded(bool hasEnded) {
    _adEnded = hasEnded;
    _closeObject->SetActive(hasEnded);
    _soundButton->EnableUI(!hasEnded);
    _bottomPlayTimeUI->EnableUI(!hasEnded);
}

void CrossPromotionFullScreenUI::StopVideoEndWaitingCoroutine() {
    _waitingForVideoEndCoroutine.Stop();
    _adEnded = true;
}

void CrossPromotionFullScreenUI::CountAsWatched(Record record) {
    if (std::exchange(_videoFinishEventOccured, true)) return;
    const AdInfo adInfo = *_adInfo;
    (_crossPromotionAnalytics->*record)(adInfo.Id);
    std::exchange(_successCallback, {})(adInfo);
}

void CrossPromotionFullScreenUI::CloseAd() {
    if (!_adInfo) return;
    CrossPromotionLog::DebugInfo("[OCrossPromotionUI.CloseAd] Id: {}, Type: {}", _adInfo->Id,
                                 NameOf(_adInfo->PlacementType));
    StopVideoEndWaitingCoroutine();
    std::exchange(_fullScreenResourceUI, nullptr)->CloseAd();
    Object().SetActive(false);
    _adInfo.reset();
}

void CrossPromotionFullScreenUI::OnScreenClicked() {
    if (!_adInfo) return;
    CrossPromotionLog::DebugInfo("[OCrossPromotionUI.OnScreenClicked] {}, {}, {}", _adInfo->Id,
                                 _adInfo->DestinationName, _adInfo->LadingDestination);
    _crossPromotionAnalytics->LogAdClick(_adInfo->Id);
    Device::OpenUrl(_adInfo->LadingDestination);
}

void CrossPromotionFullScreenUI::OnApplicationFocus(bool hasFocus) {
    if (!_adEnded) _fullScreenResourceUI->OnAdFocused(hasFocus);
}

ICrossPromotionFullScreenResourceUI* CrossPromotionFullScreenUI::GetFullScreenResourceUI(
    const AdInfo& adInfo) const {
    if (adInfo.ResourceType == AdResourceType::Image) return _fullScreenImage;
    return adInfo.ResourceType == AdResourceType::Video ? _fullScreenVideo : nullptr;
}

void CrossPromotionInterstitialUI::Configure(const Properties& properties) {
    CrossPromotionFullScreenUI::Configure(properties);
    _skipObject = properties.Object("Skip_Button");
    properties.Ref<Button>("Skip_Button")
        ->OnClick.Add(this, &CrossPromotionInterstitialUI::OnSkipButtonClicked);
}

void CrossPromotionInterstitialUI::OnShowAd() {
    _circlePlayTimeUI->EnableUI(_adInfo->SkippableTime > 0);
    _skipObject->SetActive(false);
}

void CrossPromotionInterstitialUI::OnWaitingForVideo() {
    if (_adInfo->SkippableTime <= 0) return;
    const double progress = _fullScreenResourceUI->GetCurrentTime() / _adInfo->SkippableTime;
    if (progress < 1) return _circlePlayTimeUI->UpdateGauge(progress);
    _circlePlayTimeUI->EnableUI(false);
    _skipObject->SetActive(true);
}

void CrossPromotionInterstitialUI::OnVideoEnd() {
    CrossPromotionFullScreenUI::OnVideoEnd();
    _skipObject->SetActive(false);
}

void CrossPromotionInterstitialUI::OnSkipButtonClicked() {
    if (!_adInfo) return;
    StopVideoEndWaitingCoroutine();
    _fullScreenResourceUI->SkipAd();
    OnVideoEnd();
    CountAsWatched(&ICrossPromotionAnalytics::LogAdSkip);
}

void CrossPromotionInterstitialUI::OnCloseButtonClicked() {
    if (_adInfo) _crossPromotionController->Close(AdType::Interstitial);
}

void CrossPromotionRewardUI::OnWaitingForVideo() {
    if (_fullScreenResourceUI->GetCurrentTime() < _adInfo->SkippableTime) {
        _circlePlayTimeUI->UpdateGauge(_fullScreenResourceUI->GetNormalizedCurrentTime());
    } else {
        _circlePlayTimeUI->EnableUI(false);
    }
}

void CrossPromotionRewardUI::OnCloseButtonClicked() {
    CrossPromotionSdk::Close(AdType::Reward);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
