/*
 * Plays a picture or a video through the same calls: preload, show, an update for each frame,
 * close. The picture keeps its own clock and adds up frame times, while the video leaves loading
 * and time to CrossPromotionVideoPlayer and only looks after the surface it is drawn on. Closing
 * hides the object and lets go of the sprite or texture, so ShowAd has to set it again.
 */
#include "crosspromo/ui/FullScreenMedia.h"

#include "crosspromo/utils/ScreenOrientationDetector.h"
#include "platform/core/Clock.h"
#include "platform/device/Screen.h"
#include "platform/scene/Properties.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

void CrossPromotionFullScreenImage::Configure(const Properties& properties) {
    _image = properties.Ref<Image>("image");
}

void CrossPromotionFullScreenImage::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                              PreparedCallback preparedCallback, ErrorCallback) {
    // A picture has nothing to load: the callback runs before PreloadAd returns, and the time-out
    // callback is not used.
    preparedCallback(adInfo, preloadData);
}

void CrossPromotionFullScreenImage::ShowAd(const AdResource& resource) {
    // std::get throws when the resource holds no sprite, so ask IsAdPrepared first.
    _image->sprite = std::get<SpriteRef>(resource);
    Object().SetActive(true);
    _currentPlayTime = 0;
}

void CrossPromotionFullScreenImage::CloseAd() {
    Object().SetActive(false);
    _image->sprite = nullptr;
}

bool CrossPromotionFullScreenImage::IsAdPrepared(const AdResource& resource) const {
    return std::holds_alternative<SpriteRef>(resource);
}

bool CrossPromotionFullScreenImage::IsPlaying() const {
    // Added frame times can end a hair under the total. The tolerance counts that as finished.
    return _currentPlayTime < TotalPlayTime - kTimeTolerance;
}

void CrossPromotionFullScreenImage::UpdatePlayTime() {
    // At 29.99 a frame of 0.02 gives 30, not 30.01, so the normalized time does not pass 1.
    _currentPlayTime = std::min(_currentPlayTime + Clock::Current().RealDeltaTime(), TotalPlayTime);
}

void CrossPromotionFullScreenVideo::Configure(const Properties& properties) {
    _videoPlayer = properties.Ref<CrossPromotionVideoPlayer>("videoPlayer");
    _videoRawImage = properties.Ref<RawImage>("videoRawImage");
    properties.Ref<ScreenOrientationDetector>("orientationDetector")
        ->OnScreenChanged.Add(this, &CrossPromotionFullScreenVideo::OnScreenOrientationChanged);
}

void CrossPromotionFullScreenVideo::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                              PreparedCallback preparedCallback,
                                              ErrorCallback timeOutCallback) {
    const auto* path = std::get_if<std::string>(&preloadData);
    // A resource without a path fails at once, through the same callback as a time-out but with
    // its own error type.
    if (!path) return timeOutCallback({AdErrorType::NoAdResource, "Can't find a resource."});
    // Captures copies, because preparing can end after this call has returned, when the caller's
    // references may be gone.
    const auto onPrepared = [adInfo, preloadData, preparedCallback] {
        preparedCallback(adInfo, preloadData);
    };
    _videoPlayer->Prepare(*path, _loadingTimeOut, {this, onPrepared}, std::move(timeOutCallback));
}

void CrossPromotionFullScreenVideo::ShowAd(const AdResource&) {
    _videoRawImage->texture = _videoPlayer->TargetTexture();
    Fit();
    _videoPlayer->Play();
    Object().SetActive(true);
}

void CrossPromotionFullScreenVideo::CloseAd() {
    _videoPlayer->Stop();
    Object().SetActive(false);
    _videoRawImage->texture = nullptr;
}

void CrossPromotionFullScreenVideo::OnAdFocused(bool hasFocus) {
    if (hasFocus) {
        _videoPlayer->Play();
    } else {
        _videoPlayer->Pause();
    }
}

void CrossPromotionFullScreenVideo::OnScreenOrientationChanged() {
    // The subscription made in Configure also reports changes while no video is shown. A paused
    // video still counts as playing, so it is fitted too.
    if (IsPlaying() && Object().IsActiveInHierarchy()) Fit();
}

// Works in canvas units, not pixels. On a screen of 1080x1920 with a reference of 720x1280 the
// scale is 1.5 and the canvas measures 720x1280. A video of 1280x720 then shrinks by 0.5625 to
// 720x405.
void CrossPromotionFullScreenVideo::Fit() {
    const CanvasScaler& scaler = Object().GetComponentInParent<Canvas>()->scaler;
    const Vec2 screen = Screen::Size();
    const float scale = CrossPromotionUIUtils::GetScaleFactor(screen.x, screen.y, scaler.referenceResolution,
                                                              scaler.matchWidthOrHeight);
    const Vec2 video{static_cast<float>(_videoPlayer->Width()), static_cast<float>(_videoPlayer->Height())};
    const Rect fitted = Fitted(video, {0, 0, screen.x / scale, screen.y / scale}, ImageFit::Contain);
    _videoRawImage->Object().transform.sizeDelta = fitted.Size();
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
