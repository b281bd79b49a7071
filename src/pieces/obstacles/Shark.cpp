/*
 * A turn check draws at most one neighbouring single special gem onto the shark's own cell, and
 * the gem leaves the board when the slide ends. `_isBiting` covers the time between, during which
 * further checks do nothing.
 */
#include "pieces/obstacles/Shark.h"

#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"

namespace glacet {

namespace {

constexpr float kBiteSeconds = 0.3f;

bool IsPrey(const BaseGem* gem) {
    return !gem->Checked && gem->GridCell().IsVisible() && GEM_TYPE::IsSingleSpecial(gem->getType()) &&
           gem->color != GEM_TYPE::OBSTACLE_COLOR;
}

}  // namespace

void Shark::checkTurn() {
    if (GAME_STATE->FREEZE_OBSTACLE || _isBiting || !_gem) return;
    const GemList neighbours = Neighbours();
    if (const auto prey = std::ranges::find_if(neighbours, IsPrey); prey != neighbours.end()) Bite(*prey);
}

void Shark::Bite(BaseGem* prey) {
    _isBiting = true;
    // Marked before the slide starts, so that IsPrey passes it over from now on.
    prey->Checked = true;
    prey->SlideTo(_gem->ScreenPosition(), kBiteSeconds);
    PlayEffect("O_Shark");
    _engine->HoldTurnFor(kBiteSeconds, [this, prey] { completeMotion(prey); });
}

void Shark::completeMotion(BaseGem* prey) {
    _isBiting = false;
    _container->removeGem(prey);
}

}  // namespace glacet
