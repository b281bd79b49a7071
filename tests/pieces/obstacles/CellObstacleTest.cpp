/*
 * Hits obstacles directly, through blasts and by runs beside them, and checks how many layers go,
 * what stays and what leaves by itself. `Hit` lets no time pass, so the tests settle before they
 * look at the outcome.
 */
#include "board/grid/ObstacleContainer.h"
#include "pieces/PiecesTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;
using CellObstacleTest = PiecesTest;

TEST_F(CellObstacleTest, ARockLosesOneLayerToARunBesideItAndGoesWithItsLast) {
    Load(R"(r r  g r
            ? R2 ? ?)");
    // The run fills columns 0 to 2 of row 14. Its middle gem stands on the rock, which goes from
    // two layers to one.
    Play({14, 2}, {14, 3});
    EXPECT_EQ(ObstacleAt({15, 1}), OBSTACLE_ROCK);
    EXPECT_TRUE(RunUntil([&] { return !Sprite("O_Rock_2"); }));
    EXPECT_TRUE(Sprite("O_Rock_1"));

    Hit({15, 0});
    Settle();
    EXPECT_EQ(ObstacleAt({15, 1}), "");
    EXPECT_FALSE(Sprite("O_Rock_1"));
}

TEST_F(CellObstacleTest, ABlastThroughARockAndBothItsNeighboursTakesOneLayer) {
    Load("r- ? R3");
    // The blast meets the rock itself and clears the pieces on both sides of it: three causes, yet
    // only one of the three layers may go.
    Hit({15, 0});
    Settle();
    EXPECT_FALSE(Sprite("O_Rock_3"));
    EXPECT_TRUE(Sprite("O_Rock_2"));
}

TEST_F(CellObstacleTest, ARockNeverOutlivesItsPiece) {
    Load("R2");
    Hit({15, 0});
    Hit({15, 0});
    Settle();
    EXPECT_FALSE(Sprite("O_Rock_1"));
    EXPECT_TRUE(engine->Obstacles().getObjects().empty());
}

TEST_F(CellObstacleTest, ATyreIsWornByClearsAndBlastsButNotByAnotherTyre) {
    Load("T T3 ?");
    Hit({15, 0});
    Settle();
    ASSERT_EQ(CellsWith(OBSTACLE_WORN_TIRE).size(), 1u);

    // Three hits, one of them on the neighbour, use up the three layers. Had the first tyre's end
    // worn this one, it would be gone before the third hit.
    for (const Cell hit : {Cell{15, 1}, Cell{15, 2}, Cell{15, 1}}) {
        ASSERT_EQ(ObstacleAt({15, 1}), OBSTACLE_WORN_TIRE);
        RunFor(1);
        Hit(hit);
        Settle();
    }
    EXPECT_FALSE(Sprite("O_Tire"));
}

TEST_F(CellObstacleTest, ASpecialGemInsideAnObstacleNeitherMergesNorAnswersATap) {
    Load("r-T * ? g++R");
    Tap({15, 3});
    Settle();
    EXPECT_EQ(CodeAt({15, 1}), WILDCARD);
    // A merge would have scored as well, so 0 rules out both the merge and the firing of the
    // compound.
    EXPECT_EQ(Score(), 0);
}

TEST_F(CellObstacleTest, SnakesSeaUrchinsSharksAndSewersOutlastBlasts) {
    Load("r- N ? U ? S ? D");
    Hit({15, 0});
    Settle();
    EXPECT_EQ(ObstacleAt({15, 1}), OBSTACLE_SEA_SNAKE);
    EXPECT_EQ(ObstacleAt({15, 3}), OBSTACLE_SEA_URCHIN);
    EXPECT_EQ(ObstacleAt({15, 5}), OBSTACLE_SHARK);
    EXPECT_EQ(ObstacleAt({15, 7}), OBSTACLE_SEWER);
}

TEST_F(CellObstacleTest, PufferFishAndUrchinsLeaveAtTheBottomOfTheirColumn) {
    Load(R"(? ? H
            P H ?
            r r g r
            ? # ? ?)");
    // The hole makes row 14 the bottom of column 1, so its urchin leaves there. In column 0 the
    // puffer fish also drops to row 14, but has row 15 below it and stays.
    Play({14, 2}, {14, 3});
    EXPECT_EQ(CellsWith(OBSTACLE_URCHIN), (std::vector<Cell>{{13, 2}}));
    EXPECT_EQ(ObstacleAt({14, 0}), OBSTACLE_PUFFER_FISH);

    Load(R"(r r P
            ? ? r)");
    Play({14, 2}, {15, 2});
    EXPECT_FALSE(Sprite("O_PufferFish"));
}

TEST_F(CellObstacleTest, ASharkEatsTheSpecialGemsBesideItUnfiredAndNoOthers) {
    LoadWithMoves("", "? ? ? ?", "? g| ? ?", "r- S ? r+");
    const GemList prey{GemAt({14, 1}), GemAt({15, 0})};
    Move();
    for (const BaseGem* gem : prey) EXPECT_TRUE(gem->isDestroy);
    EXPECT_EQ(CodeAt({15, 3}), CRUCIFY_BOMB);
    EXPECT_EQ(audio.Count(SOUND_TYPE::ITEM_EXPLODE), 0);
}

TEST_F(CellObstacleTest, MeetingTheGoalsRemovesEveryObstacleBeforeTheFinale) {
    Load("goal ice", R"(R4 T U P H W F J
                        I  S L K O D N ?
                        ?
                        r~ r g r)");
    // `Play` would settle past the start of the finale, which is the moment at which the board
    // must already be bare.
    BeginSwap({15, 2}, {15, 3});
    bool hasFinaleBegun = false;
    engine->RxFinaleStarted().Subscribe(this, [&](bool) { hasFinaleBegun = true; });
    ASSERT_TRUE(RunUntil([&] { return hasFinaleBegun; }));

    EXPECT_EQ(CellsWith("").size(), kVisibleCells.size());
    for (const SceneObject* sprite : engine->TileContainer()->Children())
        EXPECT_FALSE(IsObstacle(sprite->name));
    Settle();
    EXPECT_EQ(clears.size(), 1u);
}

}  // namespace
}  // namespace glacet
