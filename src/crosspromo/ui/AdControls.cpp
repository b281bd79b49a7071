#include "crosspromo/ui/AdControls.h"

#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet::Ombrix::CrossPromotion::inline UI {

void CrossPromotionGaugeUI::Configure(const Properties& properties) {
    _gaugeImage = properties.Ref<Image>("gaugeImage");
}

void CrossPromotionSoundButton::Configure(const Properties& properties) {
    _soundOnObject = properties.Object("soundOnObject");
    _soundOffObject = properties.Object("soundOffObject");
    _videoPlayer = properties.Ref<CrossPromotionVideoPlayer>("videoPlayer");
    properties.Ref<Button>("Sound_Button")->OnClick.Add(this, &CrossPromotionSoundButton::ToggleSound);
}

void CrossPromotionSoundButton::SetMute(bool isMuted) {
    _soundOnObject->SetActive(!isMuted);
    _soundOffObject->SetActive(isMuted);
    _videoPlayer->SetDirectAudioMute(isMuted);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline UI
