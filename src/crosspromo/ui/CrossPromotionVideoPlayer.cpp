#include "crosspromo/ui/CrossPromotionVideoPlayer.h"

#include <cmath>

#include "platform/scene/Properties.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {
namespace {

double ToTenths(double seconds) {
    constexpr double kTenthsPerSecond = 10;
    return std::rint(seconds * kTenthsPerSecond) / kTenthsPerSecond;
}

}  // namespace

void CrossPromotionVideoPlayer::Configure(const Properties& properties) {
    _videoPlayer = properties.Ref<VideoPlayer>("videoPlayer");
    _videoPlayer->OnPrepared.Add(this, &CrossPromotionVideoPlayer::OnPrepareCompleted);
}

void CrossPromotionVideoPlayer::Prepare(const std::string& url, int timeOut, Action<> preparedCallback,
                                        ErrorCallback timeOutCallback) {
    const auto giveUp = [this, timeOutCallback = std::move(timeOutCallback)] {
        _videoPlayer->Stop();
        timeOutCallback({AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."});
    };
    _timeOutCoroutine.Stop();
    if (timeOut <= 0) return giveUp();

    _preparedCallback = std::move(preparedCallback);
    _videoPlayer->Prepare(url);
    _timeOutCoroutine = After(this, RealSeconds(timeOut), giveUp);
}

void CrossPromotionVideoPlayer::OnPrepareCompleted() {
    _timeOutCoroutine.Stop();
    std::exchange(_preparedCallback, {})();
}

void CrossPromotionVideoPlayer::Play() {
    _videoPlayer->Play();
    _totalPlayTime = ToTenths(_videoPlayer->Length());
    UpdatePlayTime();
}

void CrossPromotionVideoPlayer::Skip() {
    _videoPlayer->Pause();
    _videoPlayer->Seek(_videoPlayer->Length());
    _currentPlayTime = _totalPlayTime;
}

void CrossPromotionVideoPlayer::Stop() {
    _currentPlayTime = _totalPlayTime;
    _videoPlayer->Stop();
}

void CrossPromotionVideoPlayer::UpdatePlayTime() {
    _currentPlayTime = ToTenths(_videoPlayer->Time());
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
