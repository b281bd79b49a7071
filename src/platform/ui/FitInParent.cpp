/*
 * Refits the object's scale on enabling and after each frame's updates: 160 units in a parent of
 * 100 with margin 10 get 80 / 160 = 0.5.
 */
#include "platform/ui/FitInParent.h"

#include "platform/scene/Properties.h"

namespace glacet {

void FitInParent::Configure(const Properties& properties) {
    margin = properties.Vector("margin");
}

void FitInParent::Fit() {
    if (!Object().Parent()) return;
    const Vec2 room = Object().Parent()->LocalRect().Size() - margin * 2;
    const Vec2 size = Object().LocalRect().Size();
    if (std::min({room.x, room.y, size.x, size.y}) <= 0) return;
    Vec2& scale = Object().transform.scale;
    // A scale other than the last fitted one was set from outside. Without this test the object
    // would shrink further every frame.
    if (scale != _fittedScale) _givenScale = scale;
    scale = _fittedScale = _givenScale * std::min({1.0f, room.x / size.x, room.y / size.y});
}

}  // namespace glacet
