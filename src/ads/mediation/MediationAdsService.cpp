/*
 * Turns the advertising interface into calls on the mediation SDK. Registering a type builds the
 * matching format object and hands it to the base class, which later finds it by type. The service
 * keeps only references to the SDK and the event manager, so both have to outlive it.
 */
#include "ads/mediation/MediationAdsService.h"

#include "ads/mediation/MediationFullScreenAds.h"
#include "ads/mediation/MediationViewAds.h"
#include "framework/sdk/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Screen.h"

namespace glacet::Ombrix::Ads {

MediationAdsService::MediationAdsService(IMediationSdk& sdk, IGameEventManager& gameEventManager)
    : _sdk(sdk), _gameEventManager(gameEventManager) {}

void MediationAdsService::Initialize() {
    // The listener and the key are in place before the SDK starts, so that even an immediate
    // notification is heard.
    _sdk.OnSdkInitialized.Add(this, [this] { AnnounceInitialized(); });
    _sdk.SetSdkKey(Settings::Current().String("mediation.sdk_key"));
    _sdk.InitializeSdk();
}

bool MediationAdsService::IsAvailable() const {
    return _sdk.IsInitialized();
}

void MediationAdsService::Register(AdType adType, const std::string& adUnit) {
    // The first unit of a type stays; a repeat is dropped without a log entry.
    if (adUnit.empty() || Find(adType)) return;
    if (auto format = CreateAdsPoolObj(adType)) {
        Add(adType, std::move(format), adUnit);
    } else {
        Log::Error("There is no type for {}!\nadUnit : {}", NameOf(adType), adUnit);
    }
}

void MediationAdsService::SetConsentInformation(bool value) {
    _sdk.SetHasUserConsent(value);
}

Rect MediationAdsService::GetBannerSize() const {
    // The lookup below is dereferenced unchecked, so this test must pass only for a registered
    // banner.
    if (!IsAdsShowing(AdType::Banner)) return {};
    const Rect layout = _sdk.GetBannerLayout(Find(AdType::Banner)->AdUnitId());
    // The height is converted to pixels: 50 units at twice `kUnitsPerInch` dots per inch make 100.
    return {layout.x, -layout.y, layout.width,
            _sdk.GetAdaptiveBannerHeight() * Screen::Dpi() / IMediationSdk::kUnitsPerInch};
}

std::unique_ptr<IAdvertisement> MediationAdsService::CreateAdsPoolObj(AdType adsType) const {
    switch (adsType) {
        case AdType::Interstitial: return std::make_unique<MediationInterstitialAds>(_sdk);
        case AdType::Reward: return std::make_unique<MediationRewardedAds>(_sdk);
        case AdType::Banner: return std::make_unique<MediationBannerAds>(_sdk, _gameEventManager);
        case AdType::MREC: return std::make_unique<MediationMRECAds>(_sdk);
        default: return nullptr;
    }
}

}  // namespace glacet::Ombrix::Ads
