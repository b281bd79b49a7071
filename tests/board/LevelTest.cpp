/*
 * Plays whole levels, from the loading sequence through moves, goals and failures to the finale
 * and its skipping. BeginWinning sets up a win with one swap, and the finale tests then follow the
 * engine's streams or look at set times. The fixture gathers published endings in clears and
 * failures, which start empty with each Load, so a count of one means one ending for that level.
 * Expected scores build on a few sums: 60 for a run of three, 20 for each cell of a line blast,
 * and 500 for each move left at the judgement.
 */
#include <gmock/gmock.h>

#include "board/data/Catalogues.h"
#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "bot/Bot.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/scene/Scene.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class BoardLevel : public BoardTest {
protected:
    /// Meets the goal with a single move, and leaves `movesLeft`.
    void BeginWinning(int movesLeft, std::string_view settings = "", std::string_view rest = "") {
        // One move more than asked for, since the winning swap costs one. Moving the red from
        // column 3 to column 2 lines up three reds, which meets the goal.
        Load(fmt::format("moves {} \n goal collect r 3 \n {}", movesLeft + 1, settings),
             fmt::format("r r g r {}", rest));
        BeginSwap({15, 3}, {15, 2});
    }

    static bool RunUntilJudged() {
        // The state leaves GAME_START on a win as well as on a loss, so callers still have to
        // check which it was.
        return RunUntil([] { return GAME_STATE->CURRENT_STATE != GAME_STATE::GAME_START; });
    }
};

TEST_F(BoardLevel, LoadingShowsTheGoalsThenAddsExtraMovesThenHandsOverTheBoard) {
    int starts = 0;
    // Adds the number of goals per event, so 1 means that a level with one goal was announced
    // exactly once.
    engine->RxStartGame().Subscribe(this,
                                    [&](const GoalList& goals) { starts += static_cast<int>(goals.size()); });
    BeginLoading(MakeLevel("goal ice", "r~ r g r"), 3);
    RunFor(0.45);
    EXPECT_EQ(starts, 0);
    RunFor(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Moves(), 20);
    // Swapped while the level is still being set up. The count of 23 below, 20 and 3 extra, shows
    // that the swap cost nothing.
    BeginSwap({15, 3}, {15, 2});
    RunFor(1.4);
    EXPECT_EQ(Moves(), 23);
    EXPECT_TRUE(engine->IsInitializingLevel);
    RunFor(0.2);
    EXPECT_TRUE(engine->IsWaitingForTap());
}

// Each pair of levels gets the same single move, and the lost one asks for just a little more: a
// run is worth 60, so a second star at 60 is won and one at 61 is lost. With ice or covers, one
// extra layer is left over.
TEST_F(BoardLevel, EveryKindOfGoalIsWonOnTheLastMoveOrLostWithOneToGo) {
    struct Case {
        std::string_view won, wonBoard, lost, lostBoard;
    };
    constexpr std::string_view kPlain = "? \n r r g r \n ?";
    constexpr std::string_view kChick = "@ \n r r g r \n =";
    for (const Case& test :
         {Case{"goal score 2 \n stars 10 60 90", kPlain, "goal score 2 \n stars 10 61 90", kPlain},
          Case{"goal ice", "r~ r~ g r \n ?", "goal ice", "r~ r~~ g r \n ?"},
          Case{"goal covers", "r! r! g r \n ?", "goal covers", "r! r2! g r \n ?"},
          Case{"goal collect r 3", kPlain, "goal collect r 4", kPlain},
          Case{"goal bring-down 1 every 9", kChick, "goal bring-down 2 every 9", kChick}}) {
        SCOPED_TRACE(test.won);
        Load(fmt::format("moves 1 \n {}", test.won), test.wonBoard);
        Play({14, 3}, {14, 2});
        EXPECT_EQ(clears.size(), 1U);
        EXPECT_THAT(failures, IsEmpty());
        EXPECT_EQ(CountOf(NORMAL_PURPLE), 0) << "the board has been cleared away";

        Load(fmt::format("moves 1 \n {}", test.lost), test.lostBoard);
        Play({14, 3}, {14, 2});
        RunFor(5);
        EXPECT_THAT(clears, IsEmpty());
        EXPECT_THAT(failures, ElementsAre(FailType::FailMove));
        EXPECT_EQ(engine->State(), GameState::End);
    }
    // One sound for each of the five wins. The lost levels must add none.
    EXPECT_EQ(audio.Count(SOUND_TYPE::GOAL_ACHIEVE), 5);
}

TEST_F(BoardLevel, ALevelWithoutAGoalThatCanBeMetIsNeverWon) {
    // The run of three is made in each case, yet none of these mission texts turns it into a win,
    // so the level ends when its one move is used up.
    for (const std::string_view mission : {"", "6", "9"}) {
        SCOPED_TRACE(mission);
        LevelData level = MakeLevel("moves 1", "? \n r r g r \n ?");
        level.mission = mission;
        Load(level);
        Play({14, 3}, {14, 2});
        RunFor(5);
        EXPECT_THAT(clears, IsEmpty());
        EXPECT_THAT(failures, ElementsAre(FailType::FailMove));
    }
}

TEST_F(BoardLevel, RunningOutOfMovesIsReportedOnceAndCanBeContinued) {
    std::vector<float> progress;
    // The manager has to be bound before it can be injected for the subscription.
    Container::Current().BindSingle<GameEventManager, IGameEventManager>();
    Inject<IGameEventManager>().RegisterEvent<OutOfMovesEvent>(
        this, [&](const OutOfMovesEvent& event) { progress.push_back(event.Progress); });

    Load("moves 1 \n goal ice", "r~ r g r b~ b~ g b~");
    Play({15, 3}, {15, 2});
    // Starting the engine again on a finished level must not bring a second report. Ice lies under
    // four cells and the run broke one, hence the progress of 0.25.
    engine->StartEngine();
    RunFor(1);
    EXPECT_THAT(progress, ElementsAre(0.25f));
    EXPECT_EQ(engine->FailedCount, 1);

    engine->ContinueGame(1);
    Settle();
    EXPECT_EQ(GAME_STATE->CURRENT_STATE, GAME_STATE::GAME_START);
    // The blue from column 7 moves to column 6, so the run breaks the ice in columns 4 and 5,
    // while that in column 7 stays. The added move is then used up, and the level fails a second
    // time.
    Play({15, 7}, {15, 6});
    EXPECT_THAT(failures, ElementsAre(FailType::FailMove, FailType::FailMove));
    EXPECT_EQ(GoalLeft(), 1);
}

TEST_F(BoardLevel, ProgressIsANumberEvenWithNothingToDo) {
    EXPECT_EQ(engine->GetCurrentProgress(), 0);
    // The goal asks for ice and the board has none, so there is nothing to divide by. That counts
    // as complete.
    BeginLoading(MakeLevel("goal ice", "r"));
    EXPECT_EQ(engine->GetCurrentProgress(), 1);
}

TEST_F(BoardLevel, AFailureInTheMiddleOfATurnIsReportedOnceAtItsEnd) {
    Load("r r g r");
    BeginSwap({15, 3}, {15, 2});
    engine->EndGame(FailType::FailBomb);
    RunFor(0.3);
    // The turn is still running, so neither call may publish anything yet. The second must not add
    // another report at the end.
    engine->EndGame(FailType::FailBomb);
    EXPECT_THAT(failures, IsEmpty());
    RunFor(5);
    EXPECT_THAT(failures, ElementsAre(FailType::FailBomb));
}

TEST_F(BoardLevel, BringDownPiecesComeWhenThereIsNoneOrWhenTheirTurnIsDue) {
    constexpr std::string_view kTwoMoves = "r r g r \n b b g b \n ? ? ? ? @";
    // One piece is there from the start. With "every 1" the second move brings another, and with
    // "every 2" there is still one after it.
    for (const auto& [turns, afterSecondMove] : {std::pair{1, 2}, {2, 1}}) {
        Load(fmt::format("goal bring-down 3 every {}", turns), kTwoMoves);
        Play({13, 3}, {13, 2});
        EXPECT_EQ(engine->Gems().getBringDownNumber(), 1);
        Play({14, 3}, {14, 2});
        EXPECT_EQ(engine->Gems().getBringDownNumber(), afterSecondMove);
    }

    // No piece is on the board, so one comes after the first move without waiting for the ninth.
    Load("goal bring-down 3 every 9", "r r g r");
    Play({15, 3}, {15, 2});
    EXPECT_EQ(engine->Gems().getBringDownNumber(), 1);
}

TEST_F(BoardLevel, TheFinaleFiresSpecialGemsAndPaysTwiceForEachMoveLeft) {
    std::vector<std::string> story;
    engine->RxFinaleStarted().Subscribe(this, [&](bool) { story.emplace_back("started"); });
    engine->RxFinaleEnded().Subscribe(this, [&](bool) { story.emplace_back("ended"); });
    BeginWinning(3, "", "b-");
    ASSERT_TRUE(RunUntilJudged());
    // At the judgement: 60 for the run, 8 cells of the line bomb at 20 each, and 500 for each of 3
    // moves, 1720 in all.
    EXPECT_EQ(Score(), 60 + 8 * 20 + 3 * 500);

    Settle();
    RunFor(5);
    ASSERT_EQ(clears.size(), 1U);
    EXPECT_EQ(clears[0].Move, 0);
    // By the end each move has paid 500 again, which makes at least 3220. Whatever the blasts add
    // comes on top, so this is only a lower bound.
    EXPECT_GE(clears[0].Score, 60 + 8 * 20 + 3 * 1000);
    EXPECT_THAT(story, ElementsAre("started", "ended"));
}

TEST_F(BoardLevel, CompoundGemsOfTheFinaleTakeNoMoveThatIsNotThere) {
    BeginWinning(0, "", "++ ? *+");
    Settle();
    ASSERT_EQ(clears.size(), 1U);
    // The compounds go off with no moves left, and the published count must stay at 0 instead of
    // falling below it.
    EXPECT_EQ(clears[0].Move, 0);
    EXPECT_GT(clears[0].Score, 60);
}

TEST_F(BoardLevel, AFinaleWithMovesLeftAndNoPlainGemStillEnds) {
    std::string picture;
    for (int row = 0; row < 15; ++row) picture += "# # # # # # # #\n";
    // A goal of 0 is met at once, with all 20 moves unused. No plain gem is there to spend them
    // on, so they pay 500 each and not twice that.
    Load("goal collect r 0", picture + "@ @ # # # # # #");
    ASSERT_EQ(clears.size(), 1U);
    EXPECT_EQ(clears[0].Score, 20 * 500);
}

TEST_F(BoardLevel, TheBoardIsClearASecondAfterTheLastPlainGemThatItsRowByRowWaveMeets) {
    struct Case {
        std::string_view bottomRows;
        double seconds;
    };
    // The wave reaches the gem on the right of row 14 at 1.3 s, after the one on the left of row 15 at 0.7 s.
    const Case cases[] = {
        {"# # # # # # # # \n # # # # # # # #", 1},
        {"# # # # # # # s \n y # # # # # # #", 1.7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bottomRows);
        std::string picture;
        for (int row = 0; row < 14; ++row) picture += "# # # # # # # #\n";
        Load("goal collect r 3", picture + std::string(each.bottomRows));
        bool isClear = false;
        engine->Gems().clEvent.Add(this, [&] { isClear = true; });
        engine->Gems().clearFinale();

        // Looks 0.1 s before and 0.1 s after the expected moment. In the second case that is 0.7 s
        // plus one second, because the gem in row 15 comes last in the wave's order even though
        // the one in row 14 goes later.
        RunFor(each.seconds - 0.1);
        EXPECT_FALSE(isClear);
        RunFor(0.2);
        EXPECT_TRUE(isClear);
    }
}

TEST_F(BoardLevel, GoalsMetBelowTheFirstStarFailOnScore) {
    // The run gives 60 and the two moves left 1000, which is one point short of the first star at
    // 1061.
    BeginWinning(2, "stars 1061 2000 3000");
    Settle();
    engine->SkipFinale();
    RunFor(5);
    EXPECT_THAT(failures, ElementsAre(FailType::FailScore));
    EXPECT_THAT(clears, IsEmpty());
    EXPECT_EQ(Score(), 1060);
}

TEST_F(BoardLevel, SkippingPublishesTheClearOnceWithAnEstimate) {
    bool hasStarted = false;
    engine->RxFinaleStarted().Subscribe(this, [&](bool) { hasStarted = true; });
    BeginWinning(4);
    // Pressed before the finale has begun, so nothing may be published yet.
    engine->SkipFinale();
    EXPECT_THAT(clears, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
    // Later presses must not publish a second clear or change the first.
    for (int press = 0; press < 3; ++press) {
        engine->SkipFinale();
        RunFor(4);
    }
    ASSERT_EQ(clears.size(), 1U);
    // The skipped finale is estimated at 1200 to 1500 for each move left, so 4 moves and the run
    // give 4860 to 6060.
    EXPECT_GE(clears[0].Score, 60 + 4 * 1200);
    EXPECT_LE(clears[0].Score, 60 + 4 * 1500);
    EXPECT_THAT(failures, IsEmpty());
}

// One way to skip a finale. The name becomes part of the test's name, and a judged score of 0
// stands for a level that fails on score.
struct SkipCase {
    std::string_view name;
    std::string_view settings;
    std::string_view rest;
    /// After the finale's start.
    double skipAfter;
    /// What a watched finale has scored by its judgement, if that is a clear.
    int judged;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const SkipCase& each, std::ostream* out) {
    *out << each.name;
}

class SkippedFinale : public BoardLevel, public testing::WithParamInterface<SkipCase> {};

TEST_P(SkippedFinale, EndsAsAWatchedOneWouldWithTheScoreThatTheBarShows) {
    const SkipCase& each = GetParam();
    bool hasStarted = false;
    engine->RxFinaleStarted().Subscribe(this, [&](bool) { hasStarted = true; });
    BeginWinning(2, each.settings, each.rest);
    ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
    // Lets the finale run on for a while, so that the skip can fall in the middle of a blast.
    RunFor(each.skipAfter);
    engine->SkipFinale();
    RunFor(5);

    if (each.judged == 0) {
        EXPECT_THAT(failures, ElementsAre(FailType::FailScore));
        EXPECT_THAT(clears, IsEmpty());
        return;
    }
    ASSERT_EQ(clears.size(), 1U);
    // The estimate may not drop below what was already judged, nor below the first star, since the
    // level counts as cleared.
    EXPECT_GE(clears[0].Score, std::max(each.judged, engine->levelData.star_point_1));
    EXPECT_EQ(Score(), clears[0].Score);
    EXPECT_THAT(failures, IsEmpty());
}

// Two moves left bring 1000 at the judgement, and the line bomb 160 more, 0.3 s after the start. The
// compound gems' blasts go on for a second, and take the moves.
INSTANTIATE_TEST_SUITE_P(EachOutcome, SkippedFinale,
                         testing::Values(SkipCase{"FarBelowTheFirstStar", "stars 3000 4000 5000", "", 0, 0},
                                         SkipCase{"JustBelowTheFirstStar", "stars 1061 4000 5000", "", 0, 0},
                                         SkipCase{"LiftedByASpecialGem", "stars 1061 4000 5000", "b-", 0,
                                                  60 + 160 + 1000},
                                         SkipCase{"InTheBlastOfACompoundGem", "", "*+ ? ++", 0.35, 1240}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardLevel, ALevelQuitAtAnyMomentLeavesNothingForTheNext) {
    Frames();
    const std::size_t objects = Scene::Current().ObjectCount();
    // Quits after 0, 13, 26 and so on up to 390 frames, so that the cut falls at many different
    // points of the blasts.
    for (int frames = 0; frames < 400; frames += 13) {
        SCOPED_TRACE(frames);
        Load("goal collect g 1", "b g b rJ \n b*- g~ b gK");
        Tap({15, 0});
        Frames(frames);
        engine->Clear();
        Frames();
        EXPECT_EQ(Scene::Current().ObjectCount(), objects + 1) << "only the service locator has come";

        // Leaves a level before its 5 extra moves are granted, then adds a turn while no level is
        // loaded. Neither may reach the next level, which must show 19 moves after one play.
        BeginLoading(MakeLevel("moves 7", "r"), 5);
        engine->Clear();
        engine->AddTurn(1);
        Load("r- g| ? ? r r b r");
        // Nobody has tapped: the neighbouring r- and g| join on their own as the board settles,
        // which brings the 500. The run of three then adds 60.
        EXPECT_EQ(CountOf(COMBINE_HORIZONTAL_VERTICAL), 1);
        EXPECT_EQ(Score(), 500);
        Play({15, 7}, {15, 6});
        EXPECT_EQ(Score(), 560);
        EXPECT_EQ(Moves(), 19);
    }
}

TEST_F(BoardLevel, ALevelMayBeClearedFromItsOwnStreams) {
    // Clears the level from inside the engine's own score event, while the engine is still at work
    // on the turn. The condition keeps a published score of 0 from clearing it.
    engine->RxCurScore().Subscribe(this, [&](int score) {
        if (score > 0) engine->Clear();
    });
    for (const char* picture : {"? ? r \n r r g", "? ? r \n r~ r g r!", "? ? r \n r- r! g b+"}) {
        Load(picture);
        BeginSwap({14, 2}, {15, 2});
        RunFor(3);
        EXPECT_EQ(engine->State(), GameState::None);
        // A hold taken during the interrupted turn has to be given back, or the next level would
        // start with the engine held.
        EXPECT_EQ(GAME_STATE->HOLD_ENGINE, 0);
    }
}

TEST_F(BoardLevel, AWholeBoardInTwoColorsComesToRestAfterEveryMove) {
    std::string picture;
    for (int row = 0; row < 3 * Config::ROW; ++row) picture += ". . . . . . . .\n";
    LevelData level = MakeLevel("colors 2", picture);
    level.collect_param.clear();
    Load(level);
    EXPECT_EQ(engine->Gems().getColors().size(), 2U);
    Random random(1);
    // The seed is fixed, so each run makes the same choices. The loop stops at a failure or as
    // soon as the board no longer waits for a tap.
    while (engine->IsWaitingForTap() && !HasFailure()) {
        bot::MakeMove(*engine, bot::ChooseMove(*engine, random).value());
        Settle();
    }
    EXPECT_THAT(failures, ElementsAre(FailType::FailMove));
    EXPECT_EQ(Moves(), 0);
}

TEST_F(BoardLevel, ACascadeThatCalmGemsCannotEndInTwoColorsStopsAndLeavesItsRunStanding) {
    // Column 1 has a hole, so each of its gems stands a row above its peers in the other two columns. A
    // calm gem takes the colour that its neighbours lack, which lines the three up again as they fall.
    constexpr int kRows = 8 * Config::ROW;
    std::string picture;
    for (int fromBottom = kRows - 1; fromBottom >= 0; --fromBottom) {
        const auto color = [](int index) { return index % 2 ? "g " : "r "; };
        picture += color(fromBottom);
        // The bottom cell takes index 0, the next is the hole, and each cell above takes the
        // colour of the index below it. Once the column has dropped past the hole, it matches its
        // neighbours again.
        picture += fromBottom == 1 ? "# " : color(std::max(fromBottom - 1, 0));
        // The two lowest cells change places, so the bottom row reads r r g with a red above the
        // green. Swapping those two makes three reds. When they go, three greens drop into line,
        // then three reds, and so on.
        picture += color(fromBottom < 2 ? 1 - fromBottom : fromBottom);
        picture += "# # # # #\n";
    }
    // Collected, red and green keep their colours, as the rows above the board do.
    const LevelData level = MakeLevel("colors 2 \n goal collect r 900 g 900", picture);
    // The colours are given ahead so that the draw cannot exchange them and spoil the pattern.
    StartRoutine(this, engine->LoadLevel(level, 0, {std::string(NORMAL_RED), std::string(NORMAL_GREEN)}));
    Settle();
    ASSERT_EQ(engine->Gems().getColors().size(), 2U);
    Play({14, 2}, {15, 2});
    EXPECT_EQ(Moves(), 19);
    EXPECT_TRUE(engine->IsWaitingForTap());
    // The run is still standing while the board waits for a tap: the cascade was cut short and did
    // not simply run out of matches.
    EXPECT_TRUE(engine->Gems().isStreak(15, 0));
}

TEST_F(BoardLevel, TheBotPlaysEveryShippedLevelToItsEnd) {
    // One generator serves all levels, so the moves in a level also depend on the levels played
    // before it.
    Random random(1);
    for (const LevelData& level : Catalogues::Load().levels) {
        SCOPED_TRACE(level.gid);
        Load(level);
        while (engine->IsWaitingForTap() && !HasFailure()) {
            const int moves = Moves();
            bot::MakeMove(*engine, bot::ChooseMove(*engine, random).value());
            Settle();
            // Each move must use up at least one turn. This is what brings the loop to an end.
            EXPECT_LT(Moves(), moves);
        }
        EXPECT_EQ(clears.size() + failures.size(), 1U);
    }
}

}  // namespace
}  // namespace glacet
