/*
 * Exercises the grid beneath the rules of a level: how colours are drawn, how gems enter, fall and
 * form runs, how ice breaks, and how an idle or stuck board hints and shuffles. Pictures are
 * aligned to the bottom, so a picture of one row lies in row 15, and rows beyond the sixteenth
 * wait above the grid. BeginLoading leaves the board as it was laid out, for tests that call
 * containers or gems directly, while Load also lets the level get going. Time passes only through
 * the fixture's helpers, so the order of those calls decides what a test sees.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/grid/IceContainer.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;

// Ends each row with a newline, the last one included, so that further rows can be appended
// directly.
std::string FullOf(std::string_view cell, int rows) {
    std::string picture;
    for (int i = 0; i < rows * Config::COL; ++i)
        picture += fmt::format("{}{}", cell, (i + 1) % Config::COL ? ' ' : '\n');
    return picture;
}

class BoardGrid : public BoardTest {
protected:
    [[nodiscard]] bool HasRun() const {
        return std::ranges::any_of(kVisibleCells,
                                   [&](Cell cell) { return engine->Gems().isStreak(cell.row, cell.col); });
    }

    /// The cells whose pieces dim within a pulse's time.
    /// The gems that are lit up. A hint never dims them: dimmed, they would look disabled.
    std::set<std::pair<int, int>> PulsingCells() {
        // Each call moves the clock on by 0.4 s before it looks, so two calls in a row see two
        // different moments. Empty cells are passed over.
        std::set<std::pair<int, int>> cells;
        RunFor(0.4);
        for (const Cell cell : kVisibleCells) {
            SceneObject* skin = GemAt(cell)->skin();
            if (!skin) continue;
            EXPECT_EQ(skin->GetComponent<SpriteRenderer>()->color.a, 1);
            const SceneObject* light = skin->Find("Light");
            if (light && light->IsActiveSelf()) cells.emplace(cell.row, cell.col);
        }
        return cells;
    }
};

TEST_F(BoardGrid, FixedColorsAreDrawnAnewButStayApart) {
    // Twenty-three rows of "." and the drawn one make 24, which puts the three coloured cells in
    // row 15.
    LevelData level = MakeLevel("colors 4", FullOf(".", 23) + "r g r . . . . .");
    level.collect_param.clear();
    // The bottom row now holds red, orange, red. Whatever colours are drawn for them, cells 0 and
    // 2 must match and cell 1 must differ.
    level.map_data = ReplaceAll(level.map_data, NORMAL_GREEN, NORMAL_ORANGE);

    std::set<std::string> firstColors;
    for (int play = 0; play < 30; ++play) {
        BeginLoading(level);
        const std::vector<std::string>& palette = engine->Gems().getColors();
        EXPECT_EQ(std::set(palette.begin(), palette.end()).size(), 4U);
        EXPECT_THAT(palette, testing::Each(testing::AnyOfArray(kDrawableColors)));
        EXPECT_EQ(ColorAt({15, 0}), ColorAt({15, 2}));
        EXPECT_NE(ColorAt({15, 0}), ColorAt({15, 1}));
        EXPECT_FALSE(HasRun());
        firstColors.insert(ColorAt({15, 0}));
    }
    // A single load proves nothing about the draw, so the spread over thirty loads is checked: at
    // least four colours must have appeared in the first cell.
    EXPECT_GT(firstColors.size(), 3U);
}

TEST_F(BoardGrid, CollectColorsAreDrawnForTheirCellsAndMeetNoColorThatIsKept) {
    for (int play = 0; play < 10; ++play) {
        BeginLoading(MakeLevel("goal ice \n goal collect g 5 r 7 \n goal score 2", "r g b~"));
        // The goals name g before r, while the picture has r in cell 0 and g in cell 1, hence the
        // reversed cells.
        EXPECT_THAT(CONST_VALUE->MissionParam, testing::ElementsAre(ColorAt({15, 1}), ColorAt({15, 0})));
        EXPECT_THAT(CONST_VALUE->MissionParam, testing::UnorderedElementsAre(NORMAL_RED, NORMAL_GREEN));
        EXPECT_EQ(ColorAt({15, 2}), NORMAL_BLUE);
    }

    std::vector<std::tuple<std::string, int, int>> goals;
    for (const ClearConditionItem& goal : engine->clearConditionBoard().Items)
        goals.emplace_back(goal.Type, goal.Total, goal.Order);
    // Order is not unique: the ice goal and the first collected colour both have 0, the second
    // colour has 1 and the score goal 2.
    EXPECT_EQ(goals, (decltype(goals){{"CollectOilClip", 1, 0},
                                      {ColorAt({15, 1}), 5, 0},
                                      {ColorAt({15, 0}), 7, 1},
                                      {"CollectStarClip", 2, 2}}));
}

TEST_F(BoardGrid, CollectColorsDrawnAheadAreKeptWhereTheDrawCouldHaveGivenThem) {
    // Only red and green are free of the layout's own colours.
    const LevelData level = MakeLevel("goal collect g 5 r 7", "r g b");
    using Colors = std::vector<std::string>;
    const std::string red(NORMAL_RED);
    const std::string green(NORMAL_GREEN);
    EXPECT_THAT(GemContainer::DrawCollectColors(GameModel(level)), testing::UnorderedElementsAre(red, green));
    for (int play = 0; play < 5; ++play) {
        for (const Colors& ahead : {Colors{red, green}, Colors{green, red}}) {
            StartRoutine(this, engine->LoadLevel(level, 0, ahead));
            EXPECT_EQ(CONST_VALUE->MissionParam, ahead);
            // Cell 0 is drawn as r, which is the second collect goal, so it shows the second
            // colour given ahead.
            EXPECT_EQ(ColorAt({15, 0}), ahead[1]);
        }
    }
    // Blue already belongs to the layout, so this pair could not have been drawn. It is dropped,
    // and red and green are drawn instead.
    StartRoutine(this, engine->LoadLevel(level, 0, {std::string(NORMAL_BLUE), red}));
    EXPECT_THAT(CONST_VALUE->MissionParam, testing::UnorderedElementsAre(red, green));
}

// Sixteen full rows fill the grid, and the five rows above them queue for column 0. Each call
// takes the next cell upwards: the covered red, the green, two cells that name no colour and get
// one, and last the blue.
TEST_F(BoardGrid, QueuedCellsEnterFromTheBottomUpAsRegularPieces) {
    LevelData level = MakeLevel("goal covers", "b \n _ \n - \n g- \n r2! \n" + FullOf("?", 16));
    BeginLoading(level);
    GemContainer& gems = engine->Gems();
    // The cover with two layers counts towards the goal while its gem is still waiting above the
    // grid.
    EXPECT_EQ(gems.checkClearGem(), 2);

    const BaseGem* covered = gems.CreateNewRegularGem(0, 0);
    EXPECT_EQ(std::tie(covered->color, covered->health, covered->clearCondition),
              std::tuple(NORMAL_RED, 2, true));
    EXPECT_EQ(gems.getClearGemAmount(), 1);
    EXPECT_EQ(gems.CreateNewRegularGem(0, 0)->getType(), NORMAL_GREEN);
    EXPECT_TRUE(IsColor(gems.CreateNewRegularGem(0, 0)->getType())) << "a special gem without a colour";
    EXPECT_TRUE(IsColor(gems.CreateNewRegularGem(0, 0)->getType())) << "no piece";
    EXPECT_EQ(gems.CreateNewRegularGem(0, 0)->getType(), NORMAL_BLUE);
}

TEST_F(BoardGrid, PiecesFallPastHolesAndRocksAndAColumnRefillsBelowABlockedTop) {
    // The picture fills rows 0 to 15: a hole at the top, red in row 12, a hole in 13, R in 14 and
    // nothing in 15. Red must pass both obstructions to reach row 15, and row 1 must be refilled
    // although row 0 is closed.
    Load("#\n" + FullOf("?", 11) + "r \n # \n R \n _");
    EXPECT_EQ(CodeAt({15, 0}), NORMAL_RED);
    EXPECT_EQ(CodeAt({13, 0}), SKIP_BLOCK);
    EXPECT_NE(GemAt({1, 0}), nullptr);
    EXPECT_GT(audio.Count(SOUND_TYPE::BLOCK_FALL), 0);
}

TEST_F(BoardGrid, AColumnWithoutRoomAboveTheBoardRefillsAtItsFirstOpenCell) {
    // The rows above the board are holes, so the queued rW can only appear in row 8 itself. Once
    // it lands beside the two reds there, the three form a run.
    Load("rW \n" + FullOf("#", Config::START_ROW) + "? r r \n" + FullOf("?", Config::ROW - 1));
    engine->destroyGems({GemAt({8, 0})}, false);
    Frames(2);
    ASSERT_TRUE(GemAt({8, 0}) && GemAt({8, 0})->isMoving);
    EXPECT_TRUE(GemAt({8, 0})->obstacleObject->Skin()->GetComponent<SpriteRenderer>()->IsEnabled());

    const BaseGem* red = GemAt({8, 1});
    Settle();
    EXPECT_TRUE(red->isDestroy) << "the new gem has landed in a run";
}

TEST_F(BoardGrid, EvenInThreeColorsAFinaleStopsFeedingItself) {
    for (int play = 0; play < 3; ++play) {
        Load("colors 3 \n goal score 1 \n stars 1 2 3", FullOf(".", 23) + "*+ . . . . . . *+");
        // One tap is meant to win, and the finale then runs with few colours, where new runs form
        // easily. Settling with exactly one clear shows that it came to an end.
        Tap({15, 0});
        Settle();
        EXPECT_EQ(clears.size(), 1U);
    }
}

TEST_F(BoardGrid, AFallOfOneCellTakesElevenStepsAndEndsFiveLater) {
    BeginLoading(MakeLevel("", "r"));
    BaseGem* gem = GemAt({8, 0});
    int step = 0;
    std::vector<std::pair<int, BaseGem::FallStep>> events;
    int raisedAt = 0;
    gem->drEvent.Add(this, [&](BaseGem*, int, int) { raisedAt = step; });
    // The gem is stepped by hand from row 8 to row 9. The event must come with Landed at step 16,
    // not with Touchdown at step 11.
    gem->destination = 9;
    while (++step < 30) {
        if (const BaseGem::FallStep fall = gem->move(); fall != BaseGem::FallStep::None)
            events.emplace_back(step, fall);
    }
    EXPECT_THAT(events, testing::ElementsAre(std::pair{11, BaseGem::FallStep::Touchdown},
                                             std::pair{16, BaseGem::FallStep::Landed}));
    EXPECT_EQ(raisedAt, 16);
    EXPECT_EQ(gem->y, (Cell{9, 0}.Y()));
}

TEST_F(BoardGrid, RunsTakeSingleSpecialGemsButNoCompoundsOrBlockers) {
    // The four rows of the picture are rows 12 to 15. Only the first forms a run of 3, although
    // its middle gem is special. The others give 1, which means a cell on its own.
    BeginLoading(MakeLevel("", R"(
        r r-  r
        g g*- g
        @ @   @
        bR bR bR)"));
    const GemContainer& gems = engine->Gems();
    EXPECT_EQ(gems.rowStreak(12, 0), 3);
    for (const int row : {13, 14, 15}) EXPECT_EQ(gems.rowStreak(row, 0), 1) << row;
    // A checked gem no longer takes part in a run, which splits the row of three.
    GemAt({12, 1})->Checked = true;
    EXPECT_FALSE(gems.isStreak(12, 0));
}

TEST_F(BoardGrid, IceBreaksALayerAtATime) {
    BeginLoading(MakeLevel("", "r~~~ g~"));
    IceContainer& ice = engine->Ice();
    // Breaking returns the layers left, or -1 where there is no ice, as in these two cells.
    EXPECT_EQ(ice.breakIce(7, 0, 1), -1);
    EXPECT_EQ(ice.breakIce(14, 0, 1), -1);
    for (const int left : {2, 1, 0}) {
        EXPECT_EQ(ice.getIceAmount(), 2);
        EXPECT_EQ(ice.breakIce(15, 0, 1), left);
        // checkIce adds up layers while getIceAmount counts cells. After the first hit, 2 layers
        // here and 1 under the green make 3.
        EXPECT_EQ(ice.checkIce(), left + 1);
    }
    EXPECT_EQ(ice.getIceAmount(), 1);
    EXPECT_EQ(ice.getIceHealthAt(15, 0), -1);
    // The map keeps the 3 layers of the layout even after the ice itself is gone.
    EXPECT_EQ(ice.getMapIceHealthAt(15, 0), 3);
}

TEST_F(BoardGrid, AnIceBlockShowsTheLayersThatItHasLeftHoweverManyAHitBreaks) {
    constexpr std::array<std::string_view, 3> kLayers{ICE_BLOCK, "I_IceBlock2", "I_IceBlock1"};
    for (const int damage : {1, 2, 3}) {
        SCOPED_TRACE(damage);
        BeginLoading(MakeLevel("", "r~~~"));
        engine->Ice().breakIce(15, 0, damage);
        // With damage 1, the first two names must still be found and the third must not. With
        // damage 3, none may be left.
        for (int layer = 0; layer < std::ssize(kLayers); ++layer)
            EXPECT_EQ(engine->TileContainer()->Find(kLayers[layer]) != nullptr, layer < 3 - damage)
                << kLayers[layer];
    }
}

TEST_F(BoardGrid, AnIdleBoardHintsTheGemsOfAMoveUntilItIsTouched) {
    Load("r r g r");
    RunFor(4.5);
    // This looks at 4.9 s and finds nothing, and the next call looks at 5.3 s. The lit gems are
    // the three reds of the move, not the green that changes places with one of them.
    EXPECT_THAT(PulsingCells(), testing::IsEmpty());
    EXPECT_EQ(PulsingCells(), (std::set<std::pair<int, int>>{{15, 0}, {15, 1}, {15, 3}}));

    Tap({10, 5});
    RunFor(6);
    EXPECT_THAT(PulsingCells(), testing::IsEmpty());
}

TEST_F(BoardGrid, AWildcardIsHintedWithANeighbourThatFiresIt) {
    Load("bJ \n * g");
    RunFor(5);
    // The wildcard and the green beside it are lit, but not the bJ above.
    EXPECT_EQ(PulsingCells(), (std::set<std::pair<int, int>>{{15, 0}, {15, 1}}));
}

TEST_F(BoardGrid, ABoardWithoutAMoveIsShuffledRoundItsFixedPieces) {
    BeginLoading(MakeLevel("", "? ? ? ? ? ? ? #\n" + FullOf("?", 6) + "r| gW @ b!"));
    ASSERT_FALSE(engine->Gems().checkPossibleSwitch());
    // Taken before the shuffle, because shuffling must keep the number of gems of each colour.
    const std::map<std::string, int> colors = engine->Gems().getGemColorList();
    const GemList fixed{GemAt({15, 0}), GemAt({15, 1}), GemAt({15, 2})};
    const BaseGem* covered = GemAt({15, 3});

    ASSERT_TRUE(RunUntil([&] { return audio.Count(SOUND_TYPE::SHUFFLE) == 1; }));
    EXPECT_EQ(engine->Gems().getGemColorList(), colors);
    // Gems are compared by pointer: the first three cells must keep the very same objects, while
    // the covered gem in the fourth has to move.
    EXPECT_EQ((GemList{GemAt({15, 0}), GemAt({15, 1}), GemAt({15, 2})}), fixed);
    EXPECT_NE(GemAt({15, 3}), covered);
    EXPECT_FALSE(HasRun());
    RunFor(1.2);
    EXPECT_EQ(engine->State(), GameState::Idle);

    Settle();
    EXPECT_TRUE(engine->Gems().checkPossibleSwitch());
    EXPECT_EQ(Moves(), 20);
}

TEST_F(BoardGrid, ABoardThatNoShuffleCanHelpSaysItShufflesThenFailsOnceAndStaysEnded) {
    for (const char* rows : {"# # # # # # # # \n r g r # g r g #",        // No line is long enough.
                             "# # # # # # # # \n r g b y r g b y",        // No colour has three gems.
                             "# # # # # # r+ # \n g b y s # r| # r-"}) {  // The only three are never dealt.
        // The sound count runs on from row to row of the table, so each board is measured against
        // its own start.
        const int shuffles = audio.Count(SOUND_TYPE::SHUFFLE);
        Load(FullOf("#", 6) + rows);
        EXPECT_THAT(failures, testing::ElementsAre(FailType::FailSwitch)) << rows;
        EXPECT_NE(Scene::Current().Find("E_shuffle"), nullptr) << rows;
        EXPECT_GT(audio.Count(SOUND_TYPE::SHUFFLE), shuffles) << rows;
        RunFor(10);
        EXPECT_THAT(failures, testing::ElementsAre(FailType::FailSwitch)) << rows;
        EXPECT_EQ(engine->State(), GameState::End);
    }
}

}  // namespace
}  // namespace glacet
