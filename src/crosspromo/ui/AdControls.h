/// The small controls of a full-screen view. Each sits on the object that it shows and hides.
#pragma once

#include "crosspromo/ui/CrossPromotionVideoPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

class CrossPromotionGaugeUI final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// From 0 to 1.
    void UpdateGauge(double value) { _gaugeImage->fillAmount = static_cast<float>(value); }
    void EnableUI(bool isEnabled) { Object().SetActive(isEnabled); }

private:
    Image* _gaugeImage = nullptr;
};

class CrossPromotionSoundButton final : public Component {
public:
    void Configure(const Properties& properties) override;

    void SetMute(bool isMuted);
    void EnableUI(bool isEnabled) { Object().SetActive(isEnabled); }

private:
    void ToggleSound() { SetMute(!_videoPlayer->GetDirectAudioMute()); }

    SceneObject* _soundOnObject = nullptr;
    SceneObject* _soundOffObject = nullptr;
    CrossPromotionVideoPlayer* _videoPlayer = nullptr;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
