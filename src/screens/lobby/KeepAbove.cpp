/*
 * Compares the bar's height with the lift already applied, once a frame, and moves the target's
 * lower edge by the difference.
 */
#include "screens/lobby/KeepAbove.h"

#include "platform/scene/Properties.h"

namespace glacet {

void KeepAbove::Configure(const Properties& properties) {
    _target = properties.Object("target");
    _bar = properties.Object("bar");
}

void KeepAbove::LateUpdate() {
    const float lift = _bar->IsActiveSelf() ? _bar->LocalRect().height : 0;
    if (lift == _lift) return;
    Transform& transform = _target->transform;
    // A bar of 120 appearing adds 120, and hiding it adds -120; the upper edge stays put.
    transform.SetOffsets(transform.OffsetMin() + Vec2{0, lift - _lift}, transform.OffsetMax());
    _lift = lift;
}

}  // namespace glacet
