/*
 * Switches the two looks and then the value, so subscribers find the right look already showing;
 * `Configure` looks both objects up before it sets the state.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Properties.h"

namespace glacet {

void Toggle::Configure(const Properties& properties) {
    Pressable::Configure(properties);
    if (properties.Has("on")) _onLook = properties.OptionalObject("on");
    if (properties.Has("off")) _offLook = properties.OptionalObject("off");
    SetOn(properties.Bool("isOn"));
}

void Toggle::SetOn(bool isOn) {
    if (_onLook) _onLook->SetActive(isOn);
    if (_offLook) _offLook->SetActive(!isOn);
    _isOn.Set(isOn);
}

}  // namespace glacet
