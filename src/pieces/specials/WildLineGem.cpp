/*
 * Turns plain gems into line bombs through a routine that outlasts the pop. `pop` takes the gem
 * out of play and schedules its removal, while `Convert` chooses the pieces, swaps them one by one
 * and then fires the bombs. The choice is made once at the start, so both later passes check again
 * whether each piece or bomb can still be used.
 */
#include "pieces/specials/WildLineGem.h"

#include <utility>

#include "board/engine/GameEngine.h"
#include "board/view/t_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/specials/ColorClear.h"
#include "pieces/specials/CombineGemFactory.h"
#include "platform/anim/AnimatedSprite.h"

namespace glacet {

namespace {

constexpr double kPlaceInterval = 0.2;
constexpr double kFireInterval = 0.3;

bool IsTakenOrCovered(const BaseGem* gem) {
    return gem->isDestroy || gem->Checked || gem->holdingEngine || gem->hasObstacle;
}

}  // namespace

GemList WildLineGem::Area() const {
    GemList pieces = PiecesOfColor(*_container, color);
    // Besides what is taken or covered, this leaves out pieces with a clear condition and gems
    // that are special already, so that a conversion never replaces them.
    std::erase_if(pieces, [](const BaseGem* gem) {
        return IsTakenOrCovered(gem) || gem->obstacleObject || gem->clearCondition || gem->extract ||
               GEM_TYPE::IsSpecial(gem->getType());
    });
    return pieces;
}

void WildLineGem::pop(bool /*stop*/, bool /*special*/, bool /*showEffect*/) {
    if (isDestroy || std::exchange(_isPopped, true)) return;
    GLOBAL_QV->isWildGo = true;
    engine->TakeMove();
    ++GLOBAL_QV->isTouchGem;
    extract = true;
    Checked = true;
    Unlist();
    engine->removeHint();
    ClearPreview();

    const float burst = t_util::PlayEffect("E_CombineBubblePop", ScreenPosition())->Duration();
    // The gem is removed when the bubble's burst ends, which does not wait for the conversions.
    engine->HoldTurnFor(burst, [this] { _container->removeGem(this); });
    if (_kind.raisesPopEvent) gemEventPopFunc();
    StartRoutine(this, Convert());
}

std::vector<WildLineGem::Conversion> WildLineGem::CreateBombs() {
    std::vector<Conversion> conversions;
    for (BaseGem* piece : Area()) {
        BaseGem* bomb = _factory->createCombineGem(_kind.bomb, color, piece->row, piece->col);
        // Hidden and not switchable, the bomb cannot be seen or moved while its piece is still on
        // the board.
        bomb->setRender(false);
        bomb->switchable = false;
        conversions.push_back({piece, bomb});
    }
    return conversions;
}

Routine WildLineGem::Convert() {
    // Both holds are locals of the routine, so they last across every wait and end when it does.
    const Hold turn = engine->HoldTurn();
    const Hold noMerging(engine->Level(), _factory->CHANGING);
    const std::vector<Conversion> conversions = CreateBombs();
    for (const Conversion& conversion : conversions) conversion.piece->clearObstacle();

    for (std::size_t i = 0; i < conversions.size(); ++i) {
        // The first step has no delay. Three bombs appear at about 0, 0.2 and 0.4 seconds, and
        // then fire at about 0.4, 0.7 and 1.0.
        co_await Seconds(i == 0 ? 0 : kPlaceInterval);
        switchGem(conversions[i]);
    }
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        co_await Seconds(i == 0 ? 0 : kFireInterval);
        popBomb(conversions[i].bomb);
    }
    eventCloseFunc();
    engine->StartEngine();
}

void WildLineGem::switchGem(Conversion conversion) {
    const auto [piece, bomb] = conversion;
    // The board goes on falling and cascading while the bombs appear.
    if (IsTakenOrCovered(piece)) {
        bomb->destroy();
        return;
    }
    _container->switchGem(piece, bomb);
    bomb->setSufflePosition(bomb->row, bomb->col);
    bomb->setRender(true);
}

void WildLineGem::popBomb(BaseGem* bomb) {
    // A bomb that is already taken, or is covered, does not fire. It is only struck from the
    // factory's list.
    if (IsTakenOrCovered(bomb)) {
        _factory->deleteGem(bomb);
    } else {
        bomb->pop(false, false, true);
    }
}

}  // namespace glacet
