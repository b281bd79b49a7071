/*
 * Puts a special gem into a bubble and ties its preview and its tap to its own cell. Subclasses
 * supply the area and the pop.
 */
#include "pieces/specials/CompoundGem.h"

#include "board/data/ClipName.h"
#include "board/engine/GameEngine.h"
#include "board/view/t_util.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void CompoundGem::setModel(const GemModel* model, bool change, SceneObject* parent) {
    SpecialGem::setModel(model, change, parent);
    SceneObject* bubble = t_util::LoadSprite(CLIP_NAME::CLICK_BUBBLE, skin());
    // The bubble is a child of the skin, so its z is the difference between the two depths.
    bubble->transform.position.z = t_util::DepthToZ(Depth::kCover) - t_util::DepthToZ(SpriteDepth());
}

void CompoundGem::showArea(int atRow, int atCol) {
    if (Cell{atRow, atCol} != GridCell() || obstacleObject) {
        ClearPreview();
        engine->startHint();
        return;
    }
    engine->removeHint();
    _preview.Show(Area());
}

BaseGem* CompoundGem::onClick(int atRow, int atCol) {
    if (Cell{atRow, atCol} != GridCell() || _isPopped) return nullptr;
    // Nothing here sets `_isPopped`. The subclass's `pop` has to, or a second tap would fire the
    // gem again.
    pop(false, false, true);
    return this;
}

float CompoundGem::SpriteDepth() const {
    return Depth::kPiece;
}

}  // namespace glacet
