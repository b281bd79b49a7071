/*
 * Carries the game's ad requests to the cross-promotion SDK and turns the SDK's events into
 * results. Each adapter subscribes in `Initialize`, and a full-screen show then stays open until a
 * finished, closed or fallback event ends it. The banner keeps its own flags for being loaded and
 * showing, and answers from within `Show`.
 */
#include "crosspromo/adapters/OCrossPromotionAds.h"

#include "crosspromo/core/CrossPromotionSdk.h"
#include "framework/app/FrameworkEvents.h"

namespace glacet::Ombrix::Ads {
namespace {

namespace Sdk = CrossPromotion::CrossPromotionSdk;
using CrossPromotion::AdError;
using CrossPromotion::AdInfo;
using CrossPromotion::CrossPromotionCallbacks;

constexpr auto kSdkBanner = CrossPromotion::AdType::Banner;

}  // namespace

CrossPromotion::AdType ToOCrossPromotionAdType(AdType adType) {
    switch (adType) {
        case AdType::Interstitial: return CrossPromotion::AdType::Interstitial;
        case AdType::Reward: return CrossPromotion::AdType::Reward;
        case AdType::Banner: return CrossPromotion::AdType::Banner;
        default: return CrossPromotion::AdType::None;
    }
}

void OCrossPromotionFullScreenAds::Initialize(Ads::AdType adType, std::string adUnit) {
    // The base takes the format first, because `Events()` chooses its events by `AdType()`.
    FullScreenAdvertisement::Initialize(adType, std::move(adUnit));
    Events().Loaded.Add(this, [this](const AdInfo&) { OnLoaded(); });
    Events().LoadFailed.Add(this, [this](const AdError&) { _loader.OnLoadFailed(); });
    Events().Fallback.Add(this, [this] { EndShowWithoutAnswer(); });
}

void OCrossPromotionFullScreenAds::Show(ResultCallback resultCallback, const std::any&) {
    if (IsRunning()) return;
    // An ad that is not ready is still shown: the SDK then falls back, while the load started here
    // serves a later request.
    if (!IsAdReady()) LoadAd();
    // The request is recorded before the SDK is called, since a fallback can arrive during that
    // call and must find a show to end.
    BeginShow(std::move(resultCallback));
    ShowAd();
}

bool OCrossPromotionFullScreenAds::IsAdReady() const {
    return Sdk::IsLoaded(ToOCrossPromotionAdType(AdType()));
}

CrossPromotion::FormatEvents OCrossPromotionFullScreenAds::Events() const {
    // `value()` throws for a format that maps to `None`, so these adapters may only be initialized
    // with one that the SDK has.
    return CrossPromotionCallbacks->Of(ToOCrossPromotionAdType(AdType())).value();
}

void OCrossPromotionFullScreenAds::RequestLoad() {
    Sdk::Load(ToOCrossPromotionAdType(AdType()));
}

void OCrossPromotionFullScreenAds::RequestShow() {
    Sdk::Show(ToOCrossPromotionAdType(AdType()));
}

void OCrossPromotionInterstitialAds::Initialize(Ads::AdType adType, std::string adUnit) {
    OCrossPromotionFullScreenAds::Initialize(adType, std::move(adUnit));
    Events().DisplayClosed.Add(this, [this](const AdInfo&) { EndShow(true, true); });
    LoadAd();
}

void OCrossPromotionRewardAds::Initialize(Ads::AdType adType, std::string adUnit) {
    OCrossPromotionFullScreenAds::Initialize(adType, std::move(adUnit));
    // Finishing reports success with the screen still open, and closing reports none. A player who
    // closes the ad before its end therefore earns no success.
    Events().DisplayFinished.Add(this, [this](const AdInfo&) { EndShow(true, false); });
    Events().DisplayClosed.Add(this, [this](const AdInfo&) { EndShow(false, true); });
}

void OCrossPromotionRewardAds::Show(ResultCallback resultCallback, const std::any& adEventData) {
    // A second request during a show is refused with an answer, whereas the base would return
    // without calling back.
    if (IsRunning()) return resultCallback(false, false, AdType());
    OCrossPromotionFullScreenAds::Show(std::move(resultCallback), adEventData);
}

void OCrossPromotionBannerAds::Initialize(Ads::AdType adType, std::string adUnit) {
    AdvertisementBase::Initialize(adType, std::move(adUnit));
    CrossPromotionCallbacks->OnBannerLoadedEvent.Add(this, [this](const AdInfo&) {
        _loader.OnLoaded();
        _isLoaded = true;
    });
    CrossPromotionCallbacks->OnBannerLoadFailedEvent.Add(this,
                                                         [this](const AdError&) { _loader.OnLoadFailed(); });
    // Clearing the flag lets a later `Show` try again instead of returning at once.
    CrossPromotionCallbacks->OnBannerFallbackEvent.Add(this, [this] { _isShowing = false; });
}

void OCrossPromotionBannerAds::Show(ResultCallback resultCallback, const std::any&) {
    if (_isShowing) return;
    if (!Sdk::IsLoaded(kSdkBanner)) LoadAd();
    // Set before the SDK is called, because a fallback raised within that call clears it. Set
    // afterwards, it would stay true with no banner up.
    _isShowing = true;
    Sdk::Show(kSdkBanner);
    _gameEventManager.Fire(ShowBannerEvent{});
    if (Sdk::IsLoaded(kSdkBanner)) resultCallback(true, false, AdType());
}

void OCrossPromotionBannerAds::Close() {
    _isShowing = false;
    Sdk::Close(kSdkBanner);
    _gameEventManager.Fire(HideBannerEvent{});
}

void OCrossPromotionBannerAds::RequestLoad() {
    Sdk::Load(kSdkBanner);
}

}  // namespace glacet::Ombrix::Ads
