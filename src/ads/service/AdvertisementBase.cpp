/*
 * Takes a show from its request to its answer. `BeginShow` keeps the caller, a finished load puts
 * a waiting full-screen show on screen, and `EndShow` lowers the flags and then answers. The
 * loader calls back into this object for each request and when it gives up.
 */
#include "ads/service/AdvertisementBase.h"

#include "framework/sdk/Log.h"
#include "platform/core/Clock.h"

namespace glacet::Ombrix::Ads {

AdvertisementBase::AdvertisementBase(RetryingAdLoader::Policy policy)
    : _loader(
          policy, [this] { RequestLoad(); }, [this] { OnGaveUpLoading(); }) {}

void AdvertisementBase::Initialize(Ads::AdType adType, std::string adUnit) {
    _adType = adType;
    _adUnitId = std::move(adUnit);
}

std::int64_t AdvertisementBase::GetWatchedTime() const {
    return Clock::Current().UnixSeconds();
}

void AdvertisementBase::OnGaveUpLoading() {
    // With a show on screen, the failed load concerns a later one, so the caller keeps waiting for
    // the end of the present show.
    if (!_isShowing) EndShow(false, false);
}

void AdvertisementBase::BeginShow(ResultCallback resultCallback) {
    _resultEvent = std::move(resultCallback);
    _isRunning = true;
}

void AdvertisementBase::Answer(bool success, bool canceled) {
    // The member is emptied before the call, so a show that the caller begins from inside it keeps
    // its own callback.
    std::exchange(_resultEvent, {})(success, canceled, _adType);
}

void AdvertisementBase::EndShow(bool success, bool canceled) {
    // Both flags go down before the answer, or they would wipe out a show begun from there.
    _isRunning = false;
    _isShowing = false;
    Answer(success, canceled);
}

void AdvertisementBase::EndShowWithoutAnswer() {
    _resultEvent = {};
    EndShow(false, false);
}

void AdvertisementBase::CancelLoading() {
    // `Reset` does not report giving up, so the caller is answered below and not twice.
    _loader.Reset();
    _isRunning = false;
    Answer(false, false);
}

void FullScreenAdvertisement::Initialize(Ads::AdType adType, std::string adUnit) {
    AdvertisementBase::Initialize(adType, std::move(adUnit));
    _watchedTime = Clock::Current().UnixSeconds();
}

void FullScreenAdvertisement::Close() {
    Log::Error("Trying to close a wrong method.");
}

void FullScreenAdvertisement::ShowAd() {
    // Each finished load comes through here, also one that no caller waits for, which must stay
    // off screen.
    if (!IsRunning() || _isShowing) return;
    _isShowing = true;
    _watchedTime = Clock::Current().UnixSeconds();
    RequestShow();
}

void FullScreenAdvertisement::OnLoaded() {
    _loader.OnLoaded();
    ShowAd();
}

}  // namespace glacet::Ombrix::Ads
