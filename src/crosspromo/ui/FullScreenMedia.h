/// The two kinds of media that a full-screen view can play, behind one interface. Each sits on the object
/// that shows it.
#pragma once

#include "crosspromo/core/CrossPromotionConfig.h"
#include "crosspromo/data/AdInfo.h"
#include "crosspromo/ui/CrossPromotionVideoPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

// Lets a view run an advertisement without knowing its medium. Initialize comes before PreloadAd,
// and ShowAd after the prepared callback, with BeforeShowAd to hide the object until then. While
// IsPlaying holds, UpdatePlayTime moves the time on, and the two time getters report it. CloseAd
// ends the showing. The calls with an empty body here are those that only one medium needs.
class ICrossPromotionFullScreenResourceUI {
public:
    virtual ~ICrossPromotionFullScreenResourceUI() = default;

    virtual void Initialize(const CrossPromotionConfig& /*config*/) {}
    // The prepared callback may run before this returns, as it does for a picture. The time-out
    // callback also reports a resource of the wrong kind.
    virtual void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                           PreparedCallback preparedCallback, ErrorCallback timeOutCallback) = 0;
    virtual void BeforeShowAd() = 0;
    virtual void ShowAd(const AdResource& resource) = 0;
    virtual void CloseAd() = 0;
    // A picture keeps this empty body, so skipping leaves its clock as it is.
    virtual void SkipAd() {}

    // The picture judges the resource it is given. The video ignores it and asks its player, so
    // the answer concerns whatever was preloaded last.
    [[nodiscard]] virtual bool IsAdPrepared(const AdResource& resource) const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    /// From 0 to 1, and in seconds.
    [[nodiscard]] virtual double GetNormalizedCurrentTime() const = 0;
    [[nodiscard]] virtual double GetCurrentTime() const = 0;

    /// Once a frame while it plays.
    virtual void UpdatePlayTime() = 0;
    // A picture needs nothing here: its clock moves only when UpdatePlayTime is called.
    virtual void OnAdFocused(bool /*hasFocus*/) {}
};

/// A picture "plays" for a fixed time.
class CrossPromotionFullScreenImage final : public Component, public ICrossPromotionFullScreenResourceUI {
public:
    // In seconds. After 15 of them the normalized time is 0.5.
    static constexpr double TotalPlayTime = 30;

    void Configure(const Properties& properties) override;

    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback preparedCallback,
                   ErrorCallback timeOutCallback) override;
    void BeforeShowAd() override { Object().SetActive(false); }
    void ShowAd(const AdResource& resource) override;
    void CloseAd() override;

    [[nodiscard]] bool IsAdPrepared(const AdResource& resource) const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] double GetNormalizedCurrentTime() const override {
        return _currentPlayTime / TotalPlayTime;
    }
    [[nodiscard]] double GetCurrentTime() const override { return _currentPlayTime; }
    void UpdatePlayTime() override;

private:
    Image* _image = nullptr;
    // Set back to 0 by ShowAd, so the same picture can be shown again for its full time.
    double _currentPlayTime = 0;
};

/// A video, as large as the screen allows without changing its shape.
class CrossPromotionFullScreenVideo final : public Component, public ICrossPromotionFullScreenResourceUI {
public:
    void Configure(const Properties& properties) override;

    // Must run before PreloadAd: with the initial limit of 0 the player gives up at once instead
    // of preparing.
    void Initialize(const CrossPromotionConfig& config) override {
        _loadingTimeOut = config.VideoLoadingTimeOut;
    }
    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback preparedCallback,
                   ErrorCallback timeOutCallback) override;
    void BeforeShowAd() override { Object().SetActive(false); }
    void ShowAd(const AdResource& resource) override;
    void CloseAd() override;
    // Puts the clock at its end, so IsPlaying turns false and the normalized time becomes 1.
    void SkipAd() override { _videoPlayer->Skip(); }

    [[nodiscard]] bool IsAdPrepared(const AdResource&) const override { return _videoPlayer->IsPrepared(); }
    [[nodiscard]] bool IsPlaying() const override { return _videoPlayer->IsPlaying(); }
    [[nodiscard]] double GetNormalizedCurrentTime() const override {
        return _videoPlayer->NormalizedCurrentTime();
    }
    [[nodiscard]] double GetCurrentTime() const override { return _videoPlayer->CurrentTime(); }
    void UpdatePlayTime() override { _videoPlayer->UpdatePlayTime(); }
    // Losing the focus pauses the video, and gaining it goes on from the same place.
    void OnAdFocused(bool hasFocus) override;

private:
    void OnScreenOrientationChanged();
    // Needs a prepared video, whose width and height it reads, and a Canvas among the parents.
    void Fit();

    CrossPromotionVideoPlayer* _videoPlayer = nullptr;
    RawImage* _videoRawImage = nullptr;
    int _loadingTimeOut = 0;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
