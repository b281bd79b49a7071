#include "pieces/obstacles/SinkingObstacle.h"

#include "platform/scene/SceneObject.h"

namespace glacet {

void SinkingObstacle::Attach() {
    CellObstacle::Attach();
    _gem->noDisappear = true;
    _gem->drEvent.Add(this, &SinkingObstacle::onDrop);
}

void SinkingObstacle::switched() {
    CellObstacle::switched();
    checkEnd();
}

void SinkingObstacle::onDrop(BaseGem* /*gem*/, int /*atRow*/, int /*atCol*/) {
    _gem->isDrop = true;
    checkEnd();
}

void SinkingObstacle::checkEnd() {
    if (!IsDestroy && _gem && _container->checkUnderRow(_gem->row, _gem->col)) Remove();
}

void SinkingObstacle::Remove() {
    // The piece goes at once, and would take the sprite along before its pop was seen.
    if (Skin()) Skin()->SetParentKeepingPlace(_parent);
    CellObstacle::Remove();
}

}  // namespace glacet
