#include "pieces/obstacles/CoverObstacle.h"

#include "board/engine/GameEngine.h"

namespace glacet {

namespace {
constexpr float kSeaWeedLift = -5;
}

void CoverObstacle::Attach() {
    _gem->hasObstacle = true;
    RideGem(_lift);
    Listen(_gem);
}

void CoverObstacle::onClear(BaseGem* /*gem*/) {
    if (IsDestroy) return;
    pop();
    destroy();
}

void GrippingCover::Attach() {
    CoverObstacle::Attach();
    ++_gem->health;
    _gem->switchable = false;
}

void GrippingCover::Remove() {
    // No hit has used up the point that was lent.
    if (_gem) --_gem->health;
    CoverObstacle::Remove();
}

void GrippingCover::onComplete() {
    if (_gem) _gem->switchable = _gem->getModel()->switchable;
    CoverObstacle::onComplete();
    _engine->checkCombo({_gem});
}

SeaWeed::SeaWeed(const b_object& obj) : GrippingCover(obj, kSeaWeedLift) {
    _engine->Trace("Create SeaWeed");
}

void SeaWeed::Remove() {
    // Items and the level's end remove the weed without a hit, and the end of the fade returns the point.
    _owesPoint = true;
    CoverObstacle::Remove();
}

void SeaWeed::onComplete() {
    if (_gem && _owesPoint && _gem->health > 1) --_gem->health;
    GrippingCover::onComplete();
}

}  // namespace glacet
