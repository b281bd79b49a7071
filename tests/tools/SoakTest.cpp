/*
 * Tests the soak runner from the inside out. The referee is given boards that are spoilt, held or
 * disabled, and must throw a Violation or a Stall. The workers must survive games that kill their
 * process, and must give a game the same result in a batch as alone. The plan must refuse bad
 * level records without giving up the good ones.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/data/GameState.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/JsonMap.h"
#include "soak/Contestant.h"
#include "soak/Plan.h"
#include "soak/Summary.h"
#include "soak/Workers.h"
#include "support/BoardTest.h"

namespace glacet::soak {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Outcome = GameResult::Outcome;

class SoakReferee : public BoardTest {
protected:
    // The two cells that `r gW` describes: a gem on its own, and a gem of another colour with an
    // obstacle.
    static constexpr Cell kPlain{15, 0};
    static constexpr Cell kCovered{15, 1};

    // Puts a new referee and a new level on the same engine, and waits for the first turn, so that
    // each sabotage starts from a board at rest that the referee has accepted.
    void Begin() {
        referee.emplace(*engine, Catalogues::Load(), MakeLevel("", "r gW"));
        referee->AwaitTurn();
    }

    std::optional<Referee> referee;
};

TEST_F(SoakReferee, EveryKindOfDisorderIsAViolation) {
    // Each pair is a fragment of the expected message and the act that must provoke it. The acts
    // bypass the normal course of a move, so the board's records and its objects stop agreeing.
    const std::vector<std::pair<std::string, std::function<void()>>> sabotages{
        {"is empty", [&] { engine->Gems().removeGem(GemAt(kPlain)); }},
        {"another type", [&] { engine->Gems().swapArray(kPlain, kCovered); }},
        {"sprite elsewhere", [&] { GemAt(kPlain)->skin()->transform.position.x += 3; }},
        {"belongs to no piece", [&] { t_util::LoadSprite("G1"); }},
        {"locked by nothing", [&] { GemAt(kPlain)->switchable = false; }},
        {"obstacle of another cell", [&] { GemAt(kCovered)->obstacleObject->col = 5; }},
        {"negative", [&] { engine->RxCurMove().Set(-1); }},
        {"holds are left",
         [&] {
             engine->EndGame(FailType::FailBomb);
             // The game is over by now, so this extra hold is one that nothing will release.
             ++GAME_STATE->HOLD_ENGINE;
         }},
        {"twice",
         [&] {
             engine->ShowContinue(FailType::FailBomb);
             engine->ShowContinue(FailType::FailMove);
         }},
        {"error was logged", [] { LogError("Oh dear"); }}};

    for (const auto& [finding, sabotage] : sabotages) {
        Begin();
        sabotage();
        EXPECT_THAT([this] { referee->AwaitTurn(); }, ThrowsMessage<Violation>(HasSubstr(finding)));
    }
    // The last sabotage logs an error on purpose, and it must not stay in the log after the test.
    log.Clear();
}

TEST_F(SoakReferee, ATurnThatIsHeldForTwoMinutesIsAStall) {
    Begin();
    // 119 and 121 seconds enclose the limit of 120 from both sides.
    engine->HoldTurnFor(119);
    EXPECT_NO_THROW(referee->AwaitTurn());
    engine->HoldTurnFor(121);
    EXPECT_THROW(referee->AwaitTurn(), Stall);
}

TEST_F(SoakReferee, ABoardThatTakesNoMoveIsAStall) {
    Begin();
    engine->SetEnabled(false);
    Contestant contestant(*engine, *referee, {}, Random(1));
    EXPECT_THAT([&] { contestant.Play(); }, ThrowsMessage<Stall>(HasSubstr("takes no move")));
}

TEST(SoakWorkers, ACrashCostsOnlyItsOwnGame) {
    std::vector<int> lost;
    const Workers workers{.count = 2,
                          .play =
                              [](int game) {
                                  // SIGKILL cannot be caught and ends the whole process, so this
                                  // test can only go on if games are played in processes other
                                  // than its own.
                                  if (game == 11 || game == 12) std::raise(SIGKILL);
                                  return GameResult{.outcome = Outcome::Cleared, .moves = game};
                              },
                          .onLoss = [&](int game, const PlayedGame&) { lost.push_back(game); }};

    // Games 10 to 14 are played and 11 and 12 are lost, each counted as a violation. Every other
    // game reports its own number as its moves, so the sum of 37 shows exactly which results
    // arrived.
    const Json summary = Json::parse(SummaryLine(workers.Run(10, 5), 0));
    EXPECT_THAT(lost, testing::UnorderedElementsAre(11, 12));
    EXPECT_EQ(summary["violations"], 2);
    EXPECT_EQ(summary["cleared"], 3);
    EXPECT_EQ(summary["moves"], 10 + 13 + 14);
}

TEST(SoakWorkers, AGamePlaysAloneAsItDidAmongOthers) {
    const CapturedLog quiet;
    const Plan plan({.seed = 7, .hasRandomBoards = true});
    const auto play = [&](int game) { return PlayGame(plan, game).result; };
    const std::vector<GameResult> together = Workers{.count = 1, .play = play}.Run(0, 4);

    const GameResult alone = play(3);
    EXPECT_EQ(SummaryLine({&alone, 1}, 0), SummaryLine({&together[3], 1}, 0));
    // Game 2 has to differ from game 3, or the equality above would hold even if the game's number
    // had no influence.
    EXPECT_NE(SummaryLine({&alone, 1}, 0), SummaryLine({&together[2], 1}, 0));
}

TEST(SoakPlan, BadRecordsOfALevelFileAreRefusedAndTheOthersPlayed) {
    const CapturedLog quiet;
    const TemporaryFolder folder;
    const Json good = ToJson(*Plan({}).LevelOf(0));
    Json withoutBoard = good;
    withoutBoard["map_data"] = "";
    // The position in the array is the number of the game: 0 has an empty board, 1 is not an
    // object at all, and 2 is intact.
    folder.Write("levels.json", Json::array({withoutBoard, "no record", good}).dump());

    const Plan plan({.levelsFile = folder.Path() / "levels.json"});
    EXPECT_EQ(PlayGame(plan, 0).result.outcome, Outcome::Refused);
    EXPECT_EQ(PlayGame(plan, 1).result.outcome, Outcome::Refused);
    // How the game ends does not matter here, only that it was played and not refused.
    EXPECT_THAT(PlayGame(plan, 2).result.outcome, testing::AnyOf(Outcome::Cleared, Outcome::Failed));
    EXPECT_THROW(Plan({.levelsFile = folder.Path() / "missing.json"}), std::runtime_error);
}

}  // namespace
}  // namespace glacet::soak
