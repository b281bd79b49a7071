/*
 * Plays a single game and turns whatever comes of it into plain data. PlayGame builds a Sitting,
 * which starts a runtime from the plan's seed, makes the engine in it, and then plays one level,
 * or two in a row on the same engine. A Stall or a Violation thrown on the way ends the game and
 * becomes its outcome, with the message as the finding.
 */
#include "soak/Game.h"

#include "board/Board.h"
#include "bot/BoardAudit.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Template.h"
#include "platform/ui/PlatformComponents.h"
#include "soak/Contestant.h"
#include "soak/Plan.h"

namespace glacet::soak {
namespace {

using Outcome = GameResult::Outcome;

constexpr int kLevelWithEveryItem = 100;
constexpr float kShareAfterQuit = 0.3f;
/// Once in about fifteen seconds.
constexpr float kQuitsPerFrame = 0.001f;
constexpr int kMostExtraMoves = 3;

GameEngine& MakeEngine() {
    RegisterPlatformComponents();
    RegisterBoardComponents();
    GLOBAL_QV->max_level = kLevelWithEveryItem;
    GameEngine::Flags->IsTutorial = false;
    return *Instantiate(GameEngine::kTemplate)->GetComponent<GameEngine>();
}

class Sitting {
public:
    Sitting(const Plan& plan, int game)
        : _plan(plan), _game(game), _runtime({.seed = plan.SeedOf(game)}), _engine(MakeEngine()) {}

    PlayedGame Play() && {
        try {
            PlayLevels();
        } catch (const Stall& stall) {
            Note(Outcome::Stall, stall);
        } catch (const Violation& violation) {
            Note(Outcome::Violation, violation);
        }
        _played.result.gameSeconds = Clock::Current().GameTime();
        return std::move(_played);
    }

private:
    void PlayLevels() {
        if (_plan.options.isFair) return PlayLevel(_game, {});

        if (_random.Chance(kShareAfterQuit)) {
            auto restless = Contestant::Temper::Draw(_random);
            restless.quits = kQuitsPerFrame;
            // Borrows the level of the plan's next game. With a list that is the following level
            // in the round, or the same one again if the list holds just one.
            PlayLevel(_game + 1, restless);
        }
        PlayLevel(_game, Contestant::Temper::Draw(_random));
    }

    void PlayLevel(int game, Contestant::Temper temper) {
        GameResult& result = _played.result;
        // Only the moves outlive an earlier level, so that the total covers both. Refused stands
        // as the outcome for the two early returns below.
        result = {.outcome = Outcome::Refused, .moves = result.moves};
        const std::optional<LevelData> level = _plan.LevelOf(game);
        if (!level) return;

        // The upper bound of Range is exclusive, so this gives 1, 2 or 3.
        const int extraMoves = _random.Chance(temper.usesItem) ? _random.Range(1, kMostExtraMoves + 1) : 0;
        Referee referee(_engine, _plan.catalogues, *level, extraMoves);
        if (_engine.Refusal()) return;

        Contestant contestant(_engine, referee, temper, _random.Fork());
        contestant.isTraced = _plan.options.isTraced;
        contestant.Play();
        result = {
            .outcome = referee.Failure() == Referee::FailType::None ? Outcome::Cleared : Outcome::Failed,
            .failure = referee.Failure(),
            .moves = result.moves + referee.MovesMade(),
            .movesLeft = referee.MovesAtFinale(),
            .score = referee.ClearScore()};
        // Comes after the result is stored: a Violation thrown here replaces the outcome and adds
        // a finding, but the moves and the score stay.
        referee.Leave();
    }

    void Note(Outcome outcome, const std::exception& finding) {
        _played.result.outcome = outcome;
        _played.finding = fmt::format("level {} after {:.2f} s: {}", _engine.levelData.gid,
                                      Clock::Current().GameTime(), finding.what());
        if (_plan.options.isTraced) fmt::print("{}", bot::DrawBoard(_engine));
    }

    const Plan& _plan;
    int _game;
    // Declared ahead of the engine because members are built in this order, and the engine is made
    // inside the runtime.
    Runtime _runtime;
    GameEngine& _engine;
    // The complement of the seed, so that the player's choices do not start from the same seed as
    // the runtime.
    Random _random{~_plan.SeedOf(_game)};
    PlayedGame _played;
};

}  // namespace

PlayedGame PlayGame(const Plan& plan, int game) {
    return Sitting(plan, game).Play();
}

}  // namespace glacet::soak
