#include "pieces/items/UFO.h"

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {
/// How long the two pieces are seen in their new places before their runs go.
constexpr double kShowSeconds = 0.3;
}  // namespace

bool UFO::Takes(const BaseGem* gem) const {
    return CanLift(gem) && gem != _selectGem;
}

void UFO::OnTap(BaseGem* gem) {
    _engine->removeHint();
    if (!CanLift(gem)) {
        Refuse(gem);
    } else if (!CanLift(_selectGem)) {
        // Also when ivy has grown over the first choice in the meantime.
        Choose(gem);
    } else if (gem != _selectGem) {
        Lift(_selectGem, gem);
    }
}

bool UFO::CanLift(const BaseGem* gem) {
    return IsFree(gem) && CanAimAt(gem);
}

void UFO::Choose(BaseGem* gem) {
    _selectGem = gem;
    gem->Select();
    Destroy(_chooseEffect);
    _chooseEffect = &t_util::PlayEffect("E_UFOchoose", gem->ScreenPosition())->Object();
    _engine->PlaySound(SOUND_TYPE::USE_UFO);
}

void UFO::Lift(BaseGem* first, BaseGem* second) {
    Commit();
    Destroy(_chooseEffect);
    float seconds = 0;
    for (BaseGem* gem : {first, second}) {
        gem->unselect();
        seconds = t_util::PlayEffect("E_UFOChange", gem->ScreenPosition())->Duration();
    }
    _engine->PlaySound(SOUND_TYPE::USE_UFO);
    PlayFor(seconds, [this, first, second] { Exchange(first, second); });
}

void UFO::Exchange(BaseGem* first, BaseGem* second) {
    if (CanLift(first) && CanLift(second)) {
        _container->swapGems(first, second);
        for (BaseGem* gem : {first, second}) gem->setSufflePosition(gem->row, gem->col);
        // Rocks and waste water have new neighbours, whose runs they must feel.
        _engine->obstacleReEvent();
    }
    _engine->DestroyToolAniObject();
    _engine->StartEngine();
    _engine->HoldTurnFor(kShowSeconds, [this, first, second] {
        _engine->checkCombo({first, second});
        Finish();
    });
}

}  // namespace glacet
