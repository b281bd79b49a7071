/// The engine's video player, with a time limit on preparing and a clock that counts in tenths of a second.
/// A video plays for no longer than an advertisement runs, whatever length its file claims.
#pragma once

#include <string>

#include "crosspromo/data/AdTypes.h"
#include "platform/video/VideoPlayer.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

class CrossPromotionVideoPlayer final : public Component {
public:
    /// Longer than any advertisement. A file may claim hours, or a length that stands for "unknown".
    static constexpr double kLongestPlayTime = 60;

    void Configure(const Properties& properties) override;

    /// A file that is no video is never prepared, and so runs out of time as well.
    void Prepare(const std::string& url, int timeOut, Action<> preparedCallback,
                 ErrorCallback timeOutCallback);
    /// Goes on from where it was paused.
    void Play();
    void Pause() { _videoPlayer->Pause(); }
    /// Stands still on the last picture.
    void Skip();
    void Stop();
    void UpdatePlayTime();

    void SetDirectAudioMute(bool isMuted) { _videoPlayer->SetMuted(isMuted); }
    [[nodiscard]] bool GetDirectAudioMute() const { return _videoPlayer->IsMuted(); }

    [[nodiscard]] int Width() const { return _videoPlayer->Width(); }
    [[nodiscard]] int Height() const { return _videoPlayer->Height(); }
    [[nodiscard]] const std::shared_ptr<Texture>& TargetTexture() const { return _videoPlayer->Picture(); }
    [[nodiscard]] bool IsPrepared() const { return _videoPlayer->IsPrepared(); }
    /// Also while it is paused.
    [[nodiscard]] bool IsPlaying() const { return _currentPlayTime < _totalPlayTime; }
    [[nodiscard]] double NormalizedCurrentTime() const {
        return IsPlaying() ? _currentPlayTime / _totalPlayTime : 1;
    }
    [[nodiscard]] double CurrentTime() const { return _currentPlayTime; }

private:
    void OnPrepareCompleted();

    VideoPlayer* _videoPlayer = nullptr;
    RoutineHandle _timeOutCoroutine;
    Action<> _preparedCallback;
    double _totalPlayTime = 0;
    double _currentPlayTime = 0;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
