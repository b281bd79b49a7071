#include "pieces/obstacles/Ivy.h"

#include "board/engine/GameEngine.h"
#include "platform/anim/AnimatedSprite.h"

namespace glacet {

BaseObstacleObject* IvyRoot::MakeCell() {
    return _engine->Level()->Make<IvyObject>(_obj, this);
}

void IvyRoot::SpreadTo(BaseGem* gem) {
    StartRoutine(this, Grow(gem));
}

Routine IvyRoot::Grow(BaseGem* gem) {
    using State = GameEngine::GameState;
    const float seconds = t_util::PlayEffect("O_Ivy", gem->ScreenPosition(), Depth::kHighEffect)->Duration();
    co_await Seconds(seconds);
    // A swap must be free to slide back, and an item or a shuffle to finish with the pieces that it has
    // chosen.
    while (!IsDestroy && (gem->isSelect || (_engine->State() == State::Idle && !_engine->StartTurn())))
        co_await NextFrame();
    if (IsDestroy || !isInfectableGem(gem)) co_return;

    _engine->addObstacle(createObject(_model, gem->GridCell()));
    // The new cell may have taken the last possible move. A turn that is under way will look for itself.
    if (_engine->State() == State::Running) _engine->StartEngine();
}

}  // namespace glacet
