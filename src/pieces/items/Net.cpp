/*
 * One tap on a visible piece with a removable obstacle commits the item and plays the cast. When
 * the clip is over, the obstacle is removed, the engine starts and the item finishes. Any other
 * tap is refused and leaves the item armed.
 */
#include "pieces/items/Net.h"

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/BaseGem.h"
#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"

namespace glacet {

namespace {
constexpr float kNetDepth = 10;
}

bool Net::Takes(const BaseGem* gem) const {
    return gem && gem->GridCell().IsVisible() && HasRemovableObstacle(gem);
}

void Net::OnTap(BaseGem* gem) {
    if (!Takes(gem)) {
        Refuse(gem);
        return;
    }
    Commit();
    const AnimatedSprite* cast = t_util::PlayEffect("E_Net", gem->ScreenPosition(), kNetDepth);
    _engine->PlaySound(SOUND_TYPE::USE_ITEM);
    _engine->PlaySound(SOUND_TYPE::ITEM_EXPLODE);
    PlayFor(cast->Duration(), [this, gem] {
        RemoveObstacleOf(gem);
        _engine->StartEngine();
        Finish();
    });
}

}  // namespace glacet
