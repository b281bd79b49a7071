/*
 * Counts the stages down: at 2 a pop fires the first, at 1 the second, and at 0 it fires nothing.
 * The first stage takes the move and the turn hold, the second schedules the removal, and
 * `destroy` releases the hold.
 */
#include "pieces/specials/TwoStageGem.h"

#include "board/engine/GameEngine.h"
#include "board/grid/IceContainer.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/specials/CombineGemFactory.h"

namespace glacet {

namespace {
constexpr double kLeaveSeconds = 0.7;
}

void TwoStageGem::pop(bool stop, bool /*special*/, bool /*showEffect*/) {
    ++GLOBAL_QV->isTouchGem;
    if (isDestroy || _count == 0) return;
    extract = true;

    const Stage stage = _count == kStages ? Stage::First : Stage::Second;
    if (stage == Stage::First) {
        BeginFirstStage();
    } else {
        engine->obstacleReEvent();
        // Without `stop` the obstacles get their event but the stage is kept for a later pop.
        if (!stop) return;
        BeginSecondStage();
    }
    // The count drops before the blast, so a pop that the blast sets off sees the stage as spent.
    --_count;
    engine->Ice().breakIce(row, col, getDamage());
    engine->removeHint();
    Fire(stage);
}

void TwoStageGem::BeginFirstStage() {
    _isPopped = true;
    GLOBAL_QV->isWildGo = true;
    engine->TakeMove();
    ClearPreview();
    _factory->addCChangedGem(this);
    _hold = engine->HoldTurn();
    Checked = false;
    Select();
}

void TwoStageGem::BeginSecondStage() {
    Checked = true;
    Unlist();
    engine->HoldTurnFor(kLeaveSeconds, [this] { onComplete(); });
}

void TwoStageGem::onComplete() {
    eventCloseFunc();
    _container->removeGem(this);
}

void TwoStageGem::checkDestroy(BaseGem* gem) {
    if (gem != this || _count == 0) return;
    // A stage is still to come, so the mark of being taken is withdrawn and the gem stays in play.
    Checked = false;
    Select();
}

void TwoStageGem::destroy() {
    _hold.Release();
    CompoundGem::destroy();
}

}  // namespace glacet
