/// A value from 0 to 1, shown from left to right. The object `fill` is stretched over that share of its
/// parent, and the optional `handle` is anchored at its end.
///
///     <Slider value="0" fill="Fill" handle="Knob" draggable="false"/>
#pragma once

#include "platform/reactive/Observable.h"
#include "platform/ui/Control.h"

namespace glacet {

class Slider final : public Control {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] float Value() const { return _value.Value(); }
    /// Clamps it.
    void SetValue(float value);
    /// Gives the current value on subscription, then each change.
    Observable<float>& OnValueChanged() { return _value; }

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    [[nodiscard]] bool KeepsDrag() const override { return _isDraggable; }

private:
    ReactiveProperty<float> _value;
    Handle<SceneObject> _fill;
    Handle<SceneObject> _handle;
    bool _isDraggable = false;
};

}  // namespace glacet
