/*
 * Turns presses and taps into events. The base's `OnPress` runs first, so the squash has begun
 * when `OnTouchDown` is raised; `silent` holds back the shared event and never the button's own.
 */
#include "platform/ui/Button.h"

#include "platform/core/RuntimeLocal.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

RuntimeLocal<Event<Button&>> anyClick;

}  // namespace

void Button::Configure(const Properties& properties) {
    Pressable::Configure(properties);
    _isSilent = properties.Bool("silent");
}

Event<Button&>& Button::OnAnyClick() {
    return *anyClick;
}

void Button::OnPress(Vec2 point) {
    Pressable::OnPress(point);
    OnTouchDown.Raise();
}

void Button::OnTap() {
    if (!_isSilent) anyClick->Raise(*this);
    OnClick.Raise();
}

}  // namespace glacet
