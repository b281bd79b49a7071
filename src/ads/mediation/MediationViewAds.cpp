/*
 * Keeps a banner or a medium rectangle loaded, and shows it when it is both wanted and loaded,
 * whichever comes first. `Show` covers the case where the load came first, and `OnLoaded` the
 * other; both end in the subclass's `Appear`. Closing hides the view but leaves it marked as
 * loaded, so the next show appears without a wait.
 */
#include "ads/mediation/MediationViewAds.h"

#include "ads/mediation/UnitNotifications.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"

namespace glacet::Ombrix::Ads {
namespace {

constexpr Color kBannerBackground{1, 1, 1, 1};

}  // namespace

MediationViewAds::MediationViewAds(IMediationSdk& sdk, MediationFormat format)
    : AdvertisementBase(RetryingAdLoader::kView), _sdk(sdk), _format(format) {}

void MediationViewAds::Initialize(Ads::AdType adType, std::string adUnit) {
    AdvertisementBase::Initialize(adType, std::move(adUnit));
    MediationCallbacks& callbacks = _sdk.CallbacksOf(_format);
    ListenForUnit(*this, callbacks.OnLoaded, [this] { OnLoaded(); });
    ListenForUnit(*this, callbacks.OnLoadFailed, [this] { _loader.OnLoadFailed(); });
    LoadAd();
}

void MediationViewAds::Show(ResultCallback resultCallback, const std::any& adEventData) {
    if (IsRunning()) return resultCallback(false, false, AdType());
    BeginShow(std::move(resultCallback));
    // Comes before the check for a load, because `Appear` may follow at once and needs the
    // position stored here.
    OnRequested(adEventData);
    if (_isLoaded) {
        Appear();
    } else {
        LoadAd();
    }
}

void MediationViewAds::OnLoaded() {
    _loader.OnLoaded();
    _isLoaded = true;
    if (IsRunning()) {
        Appear();
    } else {
        // Nobody has asked for the view yet, so a load made ahead, or a refresh after closing,
        // must not leave it on screen.
        HideView();
    }
}

void MediationViewAds::OnGaveUpLoading() {
    // A view whose refresh has failed is still on screen, and has to stay running so that it can be closed.
    if (!_isLoaded) EndShow(false, false);
}

MediationBannerAds::MediationBannerAds(IMediationSdk& sdk, IGameEventManager& gameEventManager)
    : MediationViewAds(sdk, MediationFormat::Banner), _gameEventManager(gameEventManager) {}

void MediationBannerAds::Close() {
    EndShowWithoutAnswer();
    HideView();
    // Fired on every close, even if the banner never appeared, so listeners have to cope with a
    // hide that had no show before it.
    _gameEventManager.Fire(HideBannerEvent{});
}

void MediationBannerAds::RequestLoad() {
    MediationViewAds::RequestLoad();
    _sdk.SetBannerBackgroundColor(AdUnitId(), kBannerBackground);
}

void MediationBannerAds::Appear() {
    // Refreshes end here, so the answer and the event go out once per show. A new show gets past
    // this only if the last one's end has cleared the flag.
    if (std::exchange(_isShowing, true)) return;
    ShowView();
    Answer(true, true);
    _gameEventManager.Fire(ShowBannerEvent{});
}

void MediationMRECAds::Close() {
    HideView();
    EndShow(false, false);
}

void MediationMRECAds::RequestLoad() {
    // Once the first load has succeeded, this asks for no more.
    if (!IsAdReady()) MediationViewAds::RequestLoad();
}

void MediationMRECAds::OnRequested(const std::any& adEventData) {
    // Data of another type, or none, gives a null pointer here, and the position from an earlier
    // show is kept.
    if (const auto* position = std::any_cast<AdMRECData>(&adEventData)) _adMRecData = *position;
    _isShowing = true;
}

void MediationMRECAds::Appear() {
    if (_adMRecData) _sdk.UpdateMRecPosition(AdUnitId(), {_adMRecData->X, _adMRecData->Y});
    ShowView();
    Answer(true, true);
}

}  // namespace glacet::Ombrix::Ads
