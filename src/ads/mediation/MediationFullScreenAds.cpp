/*
 * Connects the SDK's notifications for one unit to the steps of a full-screen show. A show either
 * starts at once or asks for a load, and ends through a reward, a closing or a failure. After a
 * closing or a failure the next advertisement is requested.
 */
#include "ads/mediation/MediationFullScreenAds.h"

#include "ads/mediation/UnitNotifications.h"
#include "platform/anim/Routine.h"

namespace glacet::Ombrix::Ads {

void MediationFullScreenAds::Initialize(Ads::AdType adType, std::string adUnit) {
    // The base class takes the unit first, because the load below and the filter in each listener
    // read it.
    FullScreenAdvertisement::Initialize(adType, std::move(adUnit));
    MediationCallbacks& callbacks = _sdk.CallbacksOf(_format);
    ListenForUnit(*this, callbacks.OnLoaded, [this] { OnLoaded(); });
    ListenForUnit(*this, callbacks.OnLoadFailed, [this] { _loader.OnLoadFailed(); });
    ListenForUnit(*this, callbacks.OnDisplayFailed, [this] { OnDisplayFailed(); });
    ListenForUnit(*this, callbacks.OnHidden, [this] { OnHidden(); });
    ListenForUnit(*this, callbacks.OnRewardReceived, [this] { EndShow(true, false); });
    LoadAd();
}

void MediationFullScreenAds::Show(ResultCallback resultCallback, const std::any& /*adEventData*/) {
    // A second show is refused at once, and the running one keeps its own callback.
    if (IsRunning()) return resultCallback(false, false, AdType());
    BeginShow(std::move(resultCallback));
    if (IsAdReady()) {
        ShowAd();
    } else {
        LoadAd();
    }
}

void MediationInterstitialAds::OnHidden() {
    // Of the ways a show ends here, only a closing passes true as the second value.
    EndShow(true, true);
    LoadAd();
}

void MediationInterstitialAds::OnDisplayFailed() {
    EndShow(false, false);
    LoadAd();
}

void MediationRewardedAds::OnHidden() {
    // After a reward nobody waits for this any more, and a show begun since then is not the one that closed.
    if (_isShowing) EndShow(false, true);
    LoadNextFrame();
}

void MediationRewardedAds::OnDisplayFailed() {
    EndShow(false, false);
    LoadNextFrame();
}

// Unlike the interstitial, a rewarded advertisement leaves the SDK's notification before it asks
// for the next load.
void MediationRewardedAds::LoadNextFrame() {
    After(this, NextFrame(), [this] { LoadAd(); });
}

}  // namespace glacet::Ombrix::Ads
