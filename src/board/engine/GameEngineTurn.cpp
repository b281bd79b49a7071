/*
 * Ends turns and decides what follows: another pass of the engine, a shuffle, the end of the level
 * or the next move. stopEngine is the centre; it may be entered several times for one turn, and
 * flags in the turn state keep work from being repeated. A failure that comes while a turn is open
 * waits as pending and is reported when the turn ends. Added moves lift a reported failure and
 * start the engine, so that the same judgement runs afresh.
 */
#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEvents.h"
#include "board/engine/LevelState.h"
#include "board/view/c_util.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace glacet {
namespace {

constexpr double kShuffleSeconds = 1.3;
/// A board that so many deals in a row leave without a move cannot have one.
constexpr int kMostShuffles = 10;
constexpr double kBannerSeconds = 1.1;
constexpr int kFewMoves = 5;

SceneObject* ShowBanner(std::string_view name) {
    const Vec2 center = Vec2{CONST_VALUE->Screen_width, CONST_VALUE->Screen_height} / 2;
    return c_util::ShowEffectFor(name, "E_txtEffect", center, kBannerSeconds);
}

}  // namespace

// The moved flag tells whether the turn has spent a move; only then do the bring-down count and
// the obstacles advance.
void GameEngine::stopEngine(bool moved) {
    LevelState& level = *_level;
    if (std::exchange(_init, false)) level.obstacleFactory.excute();
    level.gems.reset();
    level.turn.engineOn = false;
    GAME_STATE->COMBO = 0;
    SetStartTurn(false);
    if (moved) CountBringDownTurn();
    _clearConditionBoard->UpdateClearOil();
    _clearConditionBoard->UpdateBreakingGem();
    // CheckNextMove does more than ask: on false it has already begun a shuffle or ended the game,
    // so nothing may follow here.
    if (level.failure.isReported || GAME_STATE->SHUFFLE_ON || !CheckNextMove()) return;

    // Cleared before the obstacles act, so that the pass they cause does not take the same move as
    // spent again.
    SetSubTurn(false);
    // The exchange runs first and sets the flag even if nothing moved. The flag lasts until the
    // turn is really over, which keeps endTurn from running twice.
    if (!std::exchange(level.turn.obstacleProcessed, true) && moved) {
        level.obstacleFactory.endTurn();
        // What the obstacles have set off belongs to this turn, which comes here again when that is over.
        if (level.turn.engineOn || GAME_STATE->HOLD_ENGINE > 0) return StartEngine();
        // The obstacles may have taken away the last possible move.
        if (level.failure.isReported || !CheckNextMove()) return;
    }
    level.turn.obstacleProcessed = false;
    level.turn.shuffles = 0;
    GLOBAL_QV->isTouchGem = 0;

    // The order decides the outcome: a pending failure comes first, then the goals, then the
    // moves. Goals met with the last move, at 0 left, therefore win.
    if (level.failure.pending) {
        ReportFailure(*level.failure.pending);
    } else if (_clearConditionBoard->CheckCondition()) {
        LeaveTutorial();
        GLOBAL_QV->bShowpopup = true;
        // Obstacles that remain are cleared by SettleBoard in another pass before the level is
        // judged.
        if (level.obstacleFactory.hasObstacles()) return StartEngine();
        checkClearArea();
    } else if (RxCurMove().Value() <= 0) {
        GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_FAIL_MOVE;
        FireGameEvent(OutOfMovesEvent{CurGameLevel, GetCurrentProgress()});
        EndGame(FailType::FailMove);
    } else {
        HandBoardBack();
    }
}

// Ends a turn in which no move was spent.
void GameEngine::justStopEngine() {
    if (!HasLevel() || _level->turn.isSwapping) return;
    // A turn that has more to do ends by itself.
    if (_level->turn.engineOn || GAME_STATE->HOLD_ENGINE > 0) return StartEngine();
    stopEngine(false);
}

void GameEngine::CountBringDownTurn() {
    LevelState::BringDown& bringDown = _level->bringDown;
    // With a bringDown_turn of 5, a count of 3 falls to 2, or goes back to 5 if a piece was
    // created this turn. Assigning the whole struct also resets its other fields, which opens a
    // new chance to spawn.
    bringDown = {.remainTurn = bringDown.isCreated ? _level->model.bringDown_turn : bringDown.remainTurn - 1};
}

void GameEngine::HandBoardBack() {
    _level->obstacleFactory.dropped();
    _magicToolList.activeList();
    startHint();
    if (std::exchange(Config->isSuffleFlag, false)) {
        for (const Cell cell : kVisibleCells) GemContainer::checkShuffleIndex(Gems().getGemAt(cell));
    }
    _gameState = _level->turn.inputPauses > 0 ? GameState::Idle : GameState::Running;
    GLOBAL_QV->bShowpopup = GLOBAL_QV->isTutorial;
    GLOBAL_QV->isWildGo = false;
    _level->turn.tutoTouchCnt = _level->turn.cascades = 0;
}

// A pending failure or met goals count as true, since a shuffle would be pointless then.
bool GameEngine::CheckNextMove() {
    LevelState& level = *_level;
    if (level.failure.pending || _clearConditionBoard->CheckCondition() || level.gems.checkPossibleSwitch())
        return true;

    GemList compounds = level.combineFactory.getCombineGems();
    std::erase_if(compounds, [](const BaseGem* gem) { return !gem->GridCell().IsVisible(); });
    // Two visible compound gems are enough for a move, and so is a single one unless an obstacle
    // holds it.
    if (compounds.size() > 1 || (compounds.size() == 1 && !compounds.front()->obstacleObject)) return true;

    // The board says that it shuffles before it is known whether that helps.
    ShowShuffleBanner();
    PlaySound(SOUND_TYPE::SHUFFLE);
    // The counter rises before the test, so the tenth attempt still shuffles and the eleventh
    // fails without dealing. stopEngine resets it once the board has a move.
    if (++level.turn.shuffles <= kMostShuffles && level.gems.shuffleMap()) {
        BeginShuffle();
    } else {
        GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_FAIL_SWITCH;
        EndGame(FailType::FailSwitch);
    }
    return false;
}

void GameEngine::shuffle(bool move, bool fromItem) {
    if (!HasLevel()) return;
    if (GLOBAL_QV->isTutorialLvl8_1) NextTutorial();
    // The result is not needed here: the engine runs after the shuffle, and the end of that turn
    // looks for a move again.
    Gems().shuffleMap();
    if (move) SpendMove();
    if (!fromItem) ShowShuffleBanner();
    BeginShuffle();
}

void GameEngine::BeginShuffle() {
    LevelState& level = *_level;
    PauseInput();
    ForgetPick();
    // While this is set, stopEngine leaves early. CompleteShuffle has to clear it before it starts
    // the engine.
    GAME_STATE->SHUFFLE_ON = true;
    SetSubTurn(true);
    level.obstacleFactory.shuffled();
    After(Level(), Seconds(kShuffleSeconds), [this] { CompleteShuffle(); });
}

void GameEngine::ShowShuffleBanner() {
    if (!_level->turn.shuffleText) _level->turn.shuffleText = ShowBanner("E_shuffle");
}

void GameEngine::CompleteShuffle() {
    _level->obstacleFactory.shuffled();
    GAME_STATE->SHUFFLE_ON = false;
    GLOBAL_QV->isTutorialLvl8_1 = false;
    StartEngine();
}

void GameEngine::EndGame(FailType failResult) {
    if (!HasLevel()) return;
    if (_clearConditionBoard->CheckCondition()) {
        // With the goals met, a countdown that runs out is too late.
        if (failResult == FailType::None) JudgeClear();
        return;
    }

    _gameState = GameState::End;
    // The first failure stands; a later one neither replaces it nor is reported again.
    if (_level->failure.isReported || _level->failure.pending) return;
    if (IsTurnOpen()) {
        _level->failure.pending = failResult;
    } else {
        ReportFailure(failResult);
    }
}

void GameEngine::ReportFailure(FailType reason) {
    _gameState = GameState::End;
    // The assignment also drops the pending reason, and isReported lets AddTurn know that there is
    // a failure to lift.
    _level->failure = {.isReported = true};
    GLOBAL_QV->bShowpopup = true;
    ShowContinue(reason);
}

void GameEngine::ShowContinue(FailType reason) {
    LogInfo("GamEngine / ShowContinue() / {}", ToString(reason));
    if (_level->turn.engineOn) return;
    ++FailedCount;
    onContinue(reason);
}

void GameEngine::ContinueGame(int moveCount) {
    if (!HasLevel()) return;
    // SettleBoard does not end a turn while this is set.
    GAME_STATE->CONTINUE_ON = false;
    GAME_STATE->CONTINUED = true;
    GLOBAL_QV->isTouchGem = 0;
    _level->obstacleFactory.resurrection();
    AddTurn(moveCount);
    StartEngine();
}

void GameEngine::AddTurn(int amount) {
    if (!HasLevel()) return;
    _added = true;
    PlaySound(SOUND_TYPE::ADD_MOVE);
    // The count stops at 0: 3 moves and an amount of -5 give 0, not -2.
    RxCurMove().Set(std::max(RxCurMove().Value() + amount, 0));
    if (!_level->failure.isReported) return;

    // The end of an empty turn hands the board back, or finds that the level still cannot go on.
    _level->failure = {};
    // The continued level gets its full number of shuffle attempts again.
    _level->turn.shuffles = 0;
    _gameState = GameState::Running;
    GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_START;
    GLOBAL_QV->bShowpopup = false;
    StartEngine();
}

void GameEngine::SetMove(bool isSpent) {
    if (isSpent) {
        _level->obstacleFactory.StartTurn();
        // SettleBoard reads this later to tell that the turn has cost a move.
        SetSubTurn(true);
    }
    // The test is for exactly 5, so lower counts do not repeat the warning, and moves added by
    // AddTurn silence it.
    if (RxCurMove().Value() == kFewMoves && !_added && GAME_STATE->CURRENT_STATE == GAME_STATE::GAME_START) {
        ShowBanner("E_5movesLeft");
        PlaySound(SOUND_TYPE::FIVEMOVE_LEFT);
    }
}

}  // namespace glacet
