/*
 * One accepted tap selects the piece, commits the item and plays the swing; `Strike` follows when
 * the clip's duration has passed. It removes the obstacle or destroys the piece, then starts the
 * engine and finishes.
 */
#include "pieces/items/Hammer.h"

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/BaseGem.h"
#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"

namespace glacet {

bool Hammer::Takes(const BaseGem* gem) const {
    // Obstacles are not asked about here, because `Strike` decides what a blow on a shielded piece
    // does.
    if (!gem || !gem->GridCell().IsVisible()) return false;
    const std::string& type = gem->getType();
    return GEM_TYPE::IsColor(type) || (GEM_TYPE::IsSingleSpecial(type) && type != GEM_TYPE::WILDCARD);
}

void Hammer::OnTap(BaseGem* gem) {
    if (!Takes(gem)) {
        Refuse(gem);
        return;
    }
    gem->Select();
    Commit();
    const AnimatedSprite* swing = t_util::PlayEffect("E_Hammer", gem->ScreenPosition(), Depth::kHighEffect);
    _engine->PlaySound(SOUND_TYPE::USE_HAMMER);
    PlayFor(swing->Duration(), [this, gem] { Strike(gem); });
}

void Hammer::Strike(BaseGem* gem) {
    // A seal or a sea snake does not count as a cover, but no blow gets past it either.
    if (gem->hasObstacle || (gem->obstacleObject && !gem->canPop)) {
        gem->unselect();
        RemoveObstacleOf(gem);
    } else {
        _engine->destroyGems({gem}, false);
    }
    _engine->StartEngine();
    Finish();
}

}  // namespace glacet
