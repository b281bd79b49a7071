/// A switch that a tap turns on and off. Of the objects `on` and `off`, either of which may be left out, it
/// shows the one that applies.
///
///     <Toggle isOn="false" on="Check" off="Cross"/>
#pragma once

#include "platform/reactive/Observable.h"
#include "platform/ui/Control.h"

namespace glacet {

class Toggle final : public Pressable {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] bool IsOn() const { return _isOn.Value(); }
    void SetOn(bool isOn);
    /// Gives the current value on subscription, then each change, by the player or by `SetOn`.
    Observable<bool>& OnValueChanged() { return _isOn; }

private:
    void OnTap() override { SetOn(!IsOn()); }

    ReactiveProperty<bool> _isOn;
    Handle<SceneObject> _onLook;
    Handle<SceneObject> _offLook;
};

}  // namespace glacet
