/*
 * Plays one named sound, either from a click subscription made while the properties are read or
 * each time the object is enabled.
 */
#include "framework/services/UIAudioComponent.h"

#include "board/data/SoundType.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet {

void UIAudioComponent::Configure(const Properties& properties) {
    _audioName = properties.String("audioName", SOUND_TYPE::BUTTON_CLICK);
    _trigger = properties.Choice<Trigger>("on", {"click", "enable"});
    auto* button = Object().GetComponent<Button>();
    // The subscription needs a button on this same object; without one, a click trigger stays
    // silent unless Play is called directly.
    if (button && _trigger == Trigger::Click) button->OnClick.Add(this, &UIAudioComponent::Play);
}

void UIAudioComponent::OnEnable() {
    if (_trigger == Trigger::Enable) Play();
}

void UIAudioComponent::Play() const {
    if (AudioMgr* audio = CoreServices::Audio()) audio->Play(_audioName);
}

}  // namespace glacet
