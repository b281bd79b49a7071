/// The screens of an interstitial and of a reward. A show plays its media, ends (with the media, or by a
/// skip), and is closed. It counts as watched, once, when it ends or has played for more than thirty seconds.
#pragma once

#include <optional>

#include "crosspromo/core/CrossPromotionController.h"
#include "crosspromo/ui/AdControls.h"
#include "crosspromo/ui/FullScreenMedia.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

class CrossPromotionFullScreenUI : public Component {
public:
    void Configure(const Properties& properties) override;
    void Initialize(ICrossPromotionController& controller, ICrossPromotionAnalytics& analytics,
                    const CrossPromotionConfig& config);

    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback preparedCallback,
                   ErrorCallback timeOutCallback);
    /// False, with nothing shown, when the media is not prepared.
    [[nodiscard]] bool ShowAd(const AdInfo& adInfo, const AdResource& resource,
                              AdInfoCallback successCallback);
    void CloseAd();

protected:
    using Record = void (ICrossPromotionAnalytics::*)(int adId);

    /// Shows the close button in place of the other controls.
    virtual void OnVideoEnd();
    void StopVideoEndWaitingCoroutine();
    /// Sends the record and tells the caller, unless the show has been counted already.
    void CountAsWatched(Record record);

    ICrossPromotionController* _crossPromotionController = nullptr;
    CrossPromotionGaugeUI* _circlePlayTimeUI = nullptr;
    /// Both are set from a show to its close.
    std::optional<AdInfo> _adInfo;
    ICrossPromotionFullScreenResourceUI* _fullScreenResourceUI = nullptr;

private:
    /// At the start of a show, and in each frame of it.
    virtual void OnShowAd() = 0;
    virtual void OnWaitingForVideo() = 0;
    virtual void OnCloseButtonClicked() = 0;

    void OnApplicationFocus(bool hasFocus) override;
    void OnScreenClicked();
    /// Null for media of an unknown kind.
    [[nodiscard]] ICrossPromotionFullScreenResourceUI* GetFullScreenResourceUI(const AdInfo& adInfo) const;
    void SetEnded(bool hasEnded);
    Routine WaitForVideoEnd();

    CrossPromotionFullScreenImage* _fullScreenImage = nullptr;
    CrossPromotionFullScreenVideo* _fullScreenVideo = nullptr;
    SceneObject* _closeObject = nullptr;
    CrossPromotionSoundButton* _soundButton = nullptr;
    CrossPromotionGaugeUI* _bottomPlayTimeUI = nullptr;
    ICrossPromotionAnalytics* _crossPromotionAnalytics = nullptr;

    AdInfoCallback _successCallback;
    RoutineHandle _waitingForVideoEndCoroutine;
    bool _videoFinishEventOccured = false;
    bool _adEnded = true;
};

/// Its round gauge counts up to the moment from which it may be skipped.
class CrossPromotionInterstitialUI final : public CrossPromotionFullScreenUI {
public:
    void Configure(const Properties& properties) override;

private:
    void OnShowAd() override;
    void OnWaitingForVideo() override;
    void OnVideoEnd() override;
    void OnCloseButtonClicked() override;
    void OnSkipButtonClicked();

    SceneObject* _skipObject = nullptr;
};

/// Cannot be skipped.
class CrossPromotionRewardUI final : public CrossPromotionFullScreenUI {
    void OnShowAd() override { _circlePlayTimeUI->EnableUI(true); }
    void OnWaitingForVideo() override;
    void OnCloseButtonClicked() override;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
