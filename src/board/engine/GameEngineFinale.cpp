// The finale is a row of turns. Each fires a special gem or pops gems for the moves left, and its end comes
// back to `checkClearArea`, until there is nothing left to do but clear the board.
#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"
#include "platform/core/Log.h"

namespace glacet {
namespace {

constexpr double kSecondsBetweenShines = 0.05;
constexpr double kSecondsBeforeSpecialGem = 0.3;
constexpr double kSecondsAfterJudgement = 0.5;
constexpr double kSecondsBetweenPops = 0.1;

// A subject without observers is left undisposed, so a later call can still deliver the event to
// somebody who has subscribed by then.
void PublishOnce(Subject<bool>& subject) {
    if (!subject.HasObservers()) return;
    subject.OnNext(true);
    subject.Dispose();
}

}  // namespace

// A further finale step starts only if no skip has been forced, the board is not being cleared,
// and no step is already scheduled. Without the last check, two turn ends close together would run
// two steps side by side.
void GameEngine::checkClearArea() {
    LevelState::Finale& finale = _level->finale;
    if (finale.skip.ForceFinaleSkip || finale.isClearingBoard || finale.isNextDue) return;

    PauseInput();
    ForgetPick();
    finale.hasStarted = true;
    // Recorded again on each pass that gets this far, so the snapshot follows the score and the
    // moves as the finale goes on.
    finale.skip.RecordGameInformation(RxCurScore().Value(), RxCurMove().Value());
    ContinueFinaleAfter(ShineIceCells() + kSecondsBeforeSpecialGem, &GameEngine::PlayFinale);
    PublishOnce(_streams->finaleStarted);
}

/// Returns when the last of them shines.
double GameEngine::ShineIceCells() {
    // The goal is tested first, so a level without an ice goal does not use up the one time that
    // the engine shows this.
    if (!_level->model.HasMission(ClearType::Ice) || std::exchange(_clearAreaChecked, true)) return 0;

    int count = 0;
    double delay = 0;
    for (const Cell cell : kVisibleCells) {
        BaseGem* gem = Gems().getGemAt(cell);
        if (!gem || GEM_TYPE::IsSkip(gem->getType()) || Ice().getMapIceHealthAt(cell.row, cell.col) <= 0)
            continue;
        // The first piece shines at 0, the second at 0.05 s. With five pieces the last shines at
        // 0.2 s, so the caller waits 0.5 s in all.
        delay = kSecondsBetweenShines * count++;
        After(gem, Seconds(delay), [gem] { gem->brightEffect(); });
    }
    return delay;
}

void GameEngine::ContinueFinaleAfter(double seconds, void (GameEngine::*next)()) {
    _level->finale.isNextDue = true;
    StartRoutine(Level(), RunFinaleStep(seconds, next));
}

Routine GameEngine::RunFinaleStep(double seconds, void (GameEngine::*next)()) {
    co_await Seconds(seconds);
    // A late effect may have restarted the engine meanwhile.
    while (IsTurnOpen()) co_await NextFrame();

    // Cleared before `next` runs, because `next` may schedule a step of its own, and clearing the
    // flag afterwards would wipe out that one's mark.
    _level->finale.isNextDue = false;
    if (!_level->finale.skip.ForceFinaleSkip) (this->*next)();
}

// Pieces already changed are fired first. Only when there are none is `endGame` asked for more,
// and `isClear` is read after that call. If neither branch ends the level, the engine is started
// so that the turn's end leads to the next pass.
void GameEngine::PlayFinale() {
    CombineGemFactory& factory = _level->combineFactory;
    if (!factory.changedGems.empty()) {
        factory.checkChangeGems(true);
    } else if (factory.endGame() == 0 && factory.isClear) {
        return EndGame(FailType::None);
    }
    StartEngine();
}

void GameEngine::JudgeClear() {
    _gameState = GameState::End;
    setEndGame();
    const int movesLeft = RxCurMove().Value();
    SetTotalScore(nullptr, movesLeft * Config::SCORE_MOVE, {});

    // The points for the moves left are already in the score here, and a score equal to the first
    // star passes.
    if (RxCurScore().Value() < _level->model.star_point_1) {
        GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_FAIL_SCORE;
        return ContinueFinaleAfter(kSecondsAfterJudgement, &GameEngine::FailOnScore);
    }
    GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_CLEAR;
    if (_level->finale.isSkipDue) return PublishSkippedClear();
    // Only the first round of pops waits half a second. If a round leaves moves over, the next
    // follows without a pause.
    if (movesLeft > 0 && _level->finale.hasShownRemainMove) return ShowRemainMove();
    ContinueFinaleAfter(kSecondsAfterJudgement,
                        movesLeft > 0 ? &GameEngine::ShowRemainMove : &GameEngine::ClearGems);
}

void GameEngine::FailOnScore() {
    ReportFailure(FailType::FailScore);
}

void GameEngine::setEndGame() {
    _magicToolList.lockList();
    _level->combineFactory.showArea(-1, -1);
    Gems().endGame();
    removeHint();
}

void GameEngine::ShowRemainMove() {
    _level->finale.hasShownRemainMove = true;
    GemList candidates = Gems().getRegularGems();
    if (candidates.empty()) return ClearGems();

    Random& random = Random::Shared();
    // With 5 moves and 40 candidates `last` is 5, which schedules six pops; one that finds no move
    // left does nothing. With 3 candidates it is 2, so there are three pops. Each holds the turn
    // until it has run.
    const int last = std::min(RxCurMove().Value(), static_cast<int>(candidates.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        BaseGem* gem = random.Pick(candidates);
        HoldTurnFor(random.Range(0, i) * kSecondsBetweenPops, [this, gem] { PopForRemainingMove(gem); });
    }
}

void GameEngine::PopForRemainingMove(BaseGem* gem) {
    // Tested when the pop is due, not when it was drawn: by then the finale may have been skipped,
    // the piece caught in a run, or the last move taken by another pop.
    if (_level->finale.skip.ForceFinaleSkip || gem->Checked || RxCurMove().Value() <= 0) return;

    SetTotalScore(gem->isDestroy ? nullptr : gem, Config::SCORE_MOVE, gem->color);
    gem->reduceHealth(1);
    StartPop(gem, false);
    PlaySound(SOUND_TYPE::BREAK_BLOCK);
    TakeMove();
}

void GameEngine::ClearGems() {
    LevelState& level = *_level;
    // The flag goes up before anything is cleared, so `checkClearArea` starts no further step. The
    // handler is added before `clearFinale`, so it is there however soon the event is raised.
    level.finale.isClearingBoard = true;
    level.gems.clEvent.Add(this, &GameEngine::showClearDisplay);
    level.gems.clearFinale();
    level.background.showFinale();
}

void GameEngine::showClearDisplay() {
    // Both the cleared board and a skip end here. Whichever comes first publishes the result, and
    // the other returns.
    if (std::exchange(_level->finale.isPublished, true)) return;
    LogInfo("GameClear");
    PublishOnce(_streams->finaleEnded);
    _streams->clearGame.OnNext(
        {.Level = CurGameLevel, .Move = RxCurMove().Value(), .Score = RxCurScore().Value()});
}

void GameEngine::SkipFinale() {
    LevelState::Finale& finale = _level->finale;
    if (!finale.hasStarted || finale.isPublished || _level->failure.isReported) return;
    // Below the first star, only the finale's judgement can tell a clear from a failure, for the special
    // gems still to go off may take the moves that would have been scored.
    if (RxCurScore().Value() < _level->model.star_point_1) {
        finale.isSkipDue = true;
        return;
    }
    PublishSkippedClear();
}

// The skip's score is worked out before it is read, and set before the result is published. An
// estimate of 900 with 1000 already shown leaves 1000.
void GameEngine::PublishSkippedClear() {
    LevelState::Finale& finale = _level->finale;
    _gameState = GameState::End;
    GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_CLEAR;
    finale.skip.CalculateSkipScore();
    finale.skip.SetForciblySkip();
    // The estimate stands for the finale's pops, and takes back none of the points already shown.
    RxCurScore().Set(std::max(finale.skip.ScoreAfterSkip, RxCurScore().Value()));
    showClearDisplay();
}

}  // namespace glacet
