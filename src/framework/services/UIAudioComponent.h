/// Lets a template play a sound: when the button on the same object is clicked (make that one `silent`), or
/// with `on="enable"` whenever the object is shown.
///
///     <UIAudioComponent audioName="EFFECT_COMMON_0001" on="click"/>
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace glacet {

class UIAudioComponent final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Play() const;

private:
    enum class Trigger { Click, Enable };

    void OnEnable() override;

    std::string _audioName;
    Trigger _trigger = Trigger::Click;
};

}  // namespace glacet
