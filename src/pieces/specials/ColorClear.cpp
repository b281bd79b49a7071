/*
 * Strikes the pieces of one colour in a single pass, then settles what became of them. Fire sorts
 * the list from PiecesOfColor: single special gems are kept for the end, while the others go
 * through Hit and then fly to the centre or, if an obstacle still marks them, are freed for new
 * runs. Both outcomes hold the turn for the flight time, and the score is booked once for the
 * whole sweep.
 */
#include "pieces/specials/ColorClear.h"

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/IceContainer.h"
#include "board/view/c_util.h"
#include "pieces/specials/CombineGemFactory.h"

namespace glacet {

namespace {

constexpr float kFlightSeconds = 0.7f;

void Hit(BaseGem* gem, CombineGemFactory* factory) {
    GameEngine* engine = gem->engine;
    gem->reduceHealth(1);
    engine->updateBreakingGem(gem);
    engine->updateBottomOil(gem);
    engine->addCollect(gem);
    factory->checkDestory(gem);
    gem->pop(false, false, true);
}

void FlyAway(const GemList& gems, Vec2 target, GameEngine* engine, CombineGemFactory* factory) {
    if (gems.empty()) return;
    for (BaseGem* gem : gems) gem->SlideTo(target, kFlightSeconds);
    // The closure never reads `delay`; keeping it alive is the point, since checkChangeGems fires
    // no second stage while such a hold is out.
    engine->HoldTurnFor(kFlightSeconds, [engine, gems, delay = factory->DelaySecondStages()] {
        for (BaseGem* gem : gems) engine->Gems().removeGem(gem);
    });
}

/// Gems whose covers took the hit for them may join runs again, as they do after a blast.
void Release(const GemList& uncovered, GameEngine* engine) {
    if (uncovered.empty()) return;
    engine->HoldTurnFor(kFlightSeconds, [engine, uncovered] {
        for (BaseGem* gem : uncovered) gem->Checked = false;
        engine->checkCombo(uncovered);
    });
}

}  // namespace

void ColorClear::Fire(GameEngine* engine, CombineGemFactory* factory) const {
    const bool isBooster = !source;
    GemList bombs;
    GemList leaving;
    GemList uncovered;
    const BaseGem* lastTaken = nullptr;
    int score = 0;
    bool breaksIce = false;

    for (BaseGem* gem : PiecesOfColor(engine->Gems(), color)) {
        if (gem == source || gem->isDestroy || GEM_TYPE::IsCompound(gem->getType())) continue;
        if (GEM_TYPE::IsSingleSpecial(gem->getType())) {
            bombs.push_back(gem);
            continue;
        }
        // Read before Hit, so that the bonus goes by the ice as it was when the blow fell.
        const bool isOnIce = engine->Ice().getIceHealthAt(gem->row, gem->col) > 0;
        score += GameEngine::WithCombo(Config::SCORE_BASIC);
        if (isOnIce) score += GameEngine::WithCombo(Config::SCORE_ICE);
        breaksIce = breaksIce || isOnIce || (gem->clearCondition && !isBooster);
        gem->Checked = !isBooster;
        Hit(gem, factory);
        // A piece left with health 1 stays when the clear has a source, but leaves for a booster.
        // So `uncovered` is filled only when there is a source.
        if (gem->health <= 0 || isBooster) {
            leaving.push_back(gem);
        } else if (gem->hasObstacle) {
            uncovered.push_back(gem);
        }
        lastTaken = gem;
    }

    FlyAway(leaving, centre, engine, factory);
    Release(uncovered, engine);
    if (lastTaken) engine->SetTotalScore(lastTaken, score, color);
    engine->destroyGems(std::move(bombs), isBooster);
    engine->PlaySound(SOUND_TYPE::BREAK_BLOCK);
    if (breaksIce) engine->PlaySound(SOUND_TYPE::BREAK_ICE);
}

void ShowSwirl(Vec2 screenPosition) {
    c_util::ShowEffectFor("E_Wildcard", "E_wildcard", screenPosition, ColorClear::kSwirlSeconds);
}

GemList PiecesOfColor(const GemContainer& gems, std::string_view color) {
    GemList pieces;
    // Without this test, a code that is no colour could match pieces that carry the same code.
    if (!GEM_TYPE::IsColor(color)) return pieces;
    for (const Cell cell : kVisibleCells) {
        BaseGem* gem = gems.getGemAt(cell);
        if (gem && gem->color == color && gem->canPop && !gem->Checked) pieces.push_back(gem);
    }
    return pieces;
}

std::string DrawColor(const GemContainer& gems) {
    return gems.getColors().empty() ? std::string() : Random::Shared().Pick(gems.getColors());
}

}  // namespace glacet
