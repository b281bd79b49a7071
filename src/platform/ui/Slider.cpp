/*
 * Shows the value through the anchors of the fill and the handle, and reads a drag back against
 * the same track.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/Properties.h"

namespace glacet {

void Slider::Configure(const Properties& properties) {
    Control::Configure(properties);
    if (properties.Has("fill")) _fill = properties.OptionalObject("fill");
    if (properties.Has("handle")) _handle = properties.OptionalObject("handle");
    _isDraggable = properties.Bool("draggable");
    SetValue(properties.Float("value"));
}

// At 0.25 the fill spans the left quarter of its parent. Subscribers are told last, when both
// objects already show the value.
void Slider::SetValue(float value) {
    // Written so that 0 / 0, the share of a goal of nothing, counts as 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (_fill) {
        _fill->transform.anchorMin = {0, 0};
        _fill->transform.anchorMax = {value, 1};
        _fill->transform.SetOffsets({}, {});
    }
    if (_handle) _handle->transform.anchorMin.x = _handle->transform.anchorMax.x = value;
    _value.Set(value);
}

void Slider::OnDrag(Vec2 point) {
    if (!_isDraggable) return;
    // The track is the fill's parent, since the fill's anchors are shares of it. With its left
    // edge at -100 and a width of 400, a point at 0 gives 0.25.
    const SceneObject& track = _fill && _fill->Parent() ? *_fill->Parent() : Object();
    const Rect rect = track.LocalRect();
    SetValue((track.LocalToWorld().Inverse().Apply(point).x - rect.x) / rect.width);
}

}  // namespace glacet
