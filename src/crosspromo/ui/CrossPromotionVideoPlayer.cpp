/*
 * Wraps the engine's player in a clock of its own. Play fixes the total time, UpdatePlayTime
 * copies the player's position into the current time, and a video counts as playing while the
 * current time is below the total. Skip and Stop end it by making the two equal. Prepare comes
 * first: its completion cancels the time limit, and the time limit stops the player.
 */
#include "crosspromo/ui/CrossPromotionVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Properties.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {
namespace {

// 12.34 becomes 12.3, and 29.96 becomes 30.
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
    // The limit of an earlier call must go first, or it would stop the video that is being
    // prepared now.
    _timeOutCoroutine.Stop();
    if (timeOut <= 0) return giveUp();

    _preparedCallback = std::move(preparedCallback);
    _videoPlayer->Prepare(url);
    _timeOutCoroutine = After(this, RealSeconds(timeOut), giveUp);
}

void CrossPromotionVideoPlayer::OnPrepareCompleted() {
    _timeOutCoroutine.Stop();
    // The field is emptied before the call, so the callback runs once and may itself start another
    // Prepare.
    std::exchange(_preparedCallback, {})();
}

void CrossPromotionVideoPlayer::Play() {
    _videoPlayer->Play();
    // Written so that a length that is no number ends at the limit too.
    const double length = ToTenths(_videoPlayer->Length());
    // A length of -1 gives 0, 30 stays 30, and 7200 gives 60. With 0 the video is over at once.
    _totalPlayTime = length < kLongestPlayTime ? std::max(length, 0.0) : kLongestPlayTime;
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
    _currentPlayTime = std::min(ToTenths(_videoPlayer->Time()), _totalPlayTime);
    // Cut short at the limit, it stands on the picture where it was cut.
    if (!IsPlaying()) _videoPlayer->Pause();
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
