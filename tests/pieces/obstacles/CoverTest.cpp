/*
 * Checks the obstacles that cover a gem: when they lock and free it, which hit they take for it,
 * and what becomes of them as a column falls or a move ends. A starfish keeps its cell while weed
 * and jellyfish travel with their gem, so the tests follow the gem by pointer and look at the cell
 * separately. Whales also count down and can end the level; their tests stop at chosen moments
 * with `RunUntil` before they act. Pictures taller than the grid put their surplus rows into the
 * queue above it.
 */
#include "board/view/t_util.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GameEventManager.h"
#include "pieces/PiecesTest.h"
#include "platform/inject/Container.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;

class CoverTest : public PiecesTest {
protected:
    [[nodiscard]] std::string WhaleNumberAt(Cell cell) const {
        return GemAt(cell)->skin()->GetComponentInChildren<Text>()->text;
    }
};

TEST_F(CoverTest, SeaweedAndIvyLockTheirGemAndTakeTheFirstHitForIt) {
    for (const std::string_view cover : {"W", "I"}) {
        for (const int health : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << cover << " on health " << health);
            Load(fmt::format("r{}{} r g r", health, cover));
            const BaseGem* gem = GemAt({15, 0});
            EXPECT_FALSE(gem->switchable);
            // The covered gem still counts as red, so columns 0 to 2 make a run. r2W must end at
            // health 2, because the run's hit is spent on the cover.
            Play({15, 2}, {15, 3});

            EXPECT_EQ(GemAt({15, 0}), gem);
            EXPECT_EQ(ObstacleAt({15, 0}), "");
            EXPECT_TRUE(gem->switchable);
            EXPECT_EQ(gem->health, health);
        }
    }
}

TEST_F(CoverTest, AStarfishLocksWhicheverPieceIsOnItsCellAndLeavesItItsOwnObstacle) {
    Load("W \n ? \n F \n ? \n ? \n ?");
    const BaseGem* first = GemAt({12, 0});
    // Each drop moves the column down one row while the starfish keeps cell {12, 0}. The weed
    // starts at row 10, is under the starfish after two drops and at row 13 after three, where it
    // still locks its gem.
    const auto dropColumn = [this] {
        Hit({15, 0});
        Settle();
        EXPECT_FALSE(GemAt({12, 0})->switchable);
    };

    dropColumn();
    EXPECT_TRUE(first->switchable);
    EXPECT_EQ(CellsWith(OBSTACLE_STARFISH), (std::vector<Cell>{{12, 0}}));
    dropColumn();
    dropColumn();
    EXPECT_EQ(ObstacleAt({13, 0}), OBSTACLE_SEA_WEED);
    EXPECT_FALSE(GemAt({13, 0})->switchable);
}

TEST_F(CoverTest, AChickThatFallsFromUnderAStarfishIsDelivered) {
    Load("goal bring-down 2 every 9", "@F \n ? \n =");
    Hit({14, 0});
    Settle();
    EXPECT_EQ(GoalLeft(), 1);
}

TEST_F(CoverTest, AJellyfishRecoloursItsGemOnceAMoveAndGoesWithIt) {
    LoadWithMoves("", "? ? ? ?", "? ? ? ?", "rJ ? ? ?");
    for (int move = 0; move < 3; ++move) {
        const std::string before = ColorAt({15, 0});
        Move();
        EXPECT_NE(ColorAt({15, 0}), before);
        EXPECT_FALSE(engine->Gems().isStreak(15, 0));
    }
    Hit({15, 0});
    Settle();
    EXPECT_FALSE(Sprite("O_Jellyfish"));
}

TEST_F(CoverTest, ASealFreesItsPieceAndLocksAnotherAtTheEndOfAMove) {
    LoadWithMoves("", "? ? ? ?", "? ? ? ?", "? ? ? L");
    Hit({15, 3});
    Settle();
    // A hit alone does not move the seal; it changes its place only when a move ends.
    ASSERT_EQ(ObstacleAt({15, 3}), OBSTACLE_LEOPARD_SEAL);

    Move();
    const std::vector<Cell> seals = CellsWith(OBSTACLE_LEOPARD_SEAL);
    ASSERT_EQ(seals.size(), 1u);
    ASSERT_NE(seals[0], (Cell{15, 3}));
    EXPECT_TRUE(GemAt({15, 3})->switchable && GemAt({15, 3})->canPop);
    EXPECT_FALSE(GemAt(seals[0])->switchable || GemAt(seals[0])->canPop);
    RunFor(1);
    EXPECT_LT((Sprite("O_LeopardSeal")->WorldPosition().XY() - t_util::ToScreen(seals[0])).Length(), 1);

    Use(kNet, seals[0]);
    EXPECT_FALSE(Sprite("O_LeopardSeal"));
}

TEST_F(CoverTest, ASealOrSharkFromAQueueDoesNotHoldUpAClearedLevel) {
    std::string picture = "L S\n";
    // With the line above and the one below, this makes one row more than the grid has. The seal
    // and the shark therefore start in the queue and enter when their columns drop.
    for (int row = 1; row < kGridRows; ++row) picture += "?\n";
    Load("goal ice", picture + "? ? ? ? r~ r g r");
    for (const int col : {0, 1}) Hit({15, col});
    Settle();
    ASSERT_TRUE(Sprite("O_LeopardSeal") && Sprite("O_Shark"));

    Play({15, 6}, {15, 7});
    EXPECT_EQ(clears.size(), 1u);
}

TEST_F(CoverTest, WhalesCountDownInViewAndFailTheLevelOnceWhateverIsTappedMeanwhile) {
    LoadWithMoves("countdown 2", "? ? ? ?", "? ? ? ?", "rK ? gK ?");
    Move();
    EXPECT_EQ(WhaleNumberAt({15, 0}), "1");

    BeginMove();
    ASSERT_TRUE(RunUntil([&] { return Sprite("E_killerWhale"); }));
    const int movesLeft = Moves();
    BeginMove();
    Settle();
    RunFor(3);
    EXPECT_EQ(Moves(), movesLeft) << "no move starts while the whale explodes";
    // Two whales run out together, yet the level fails only once.
    EXPECT_EQ(failures, std::vector{FailType::FailBomb});
    EXPECT_EQ(GAME_STATE->CURRENT_STATE, GAME_STATE::GAME_FAIL_BOMB);
}

TEST_F(CoverTest, AWhaleThatRunsOutOnTheLastMoveLeavesTheFailureToTheMoves) {
    int outOfMoves = 0;
    Container::Current().BindSingle<GameEventManager, IGameEventManager>();
    Inject<IGameEventManager>().RegisterEvent<OutOfMovesEvent>(this,
                                                               [&](const OutOfMovesEvent&) { ++outOfMoves; });

    Load("moves 1 \n countdown 1", "gK ? ? ? r r g r");
    BeginSwap({15, 6}, {15, 7});
    ASSERT_TRUE(RunUntil([&] { return Sprite("E_killerWhale"); }));
    RunFor(1);
    // The last move and the countdown run out together. The second that has passed gives the
    // explosion time to add a `FailBomb`, which it must not do.
    EXPECT_EQ(failures, std::vector{FailType::FailMove});
    EXPECT_EQ(GAME_STATE->CURRENT_STATE, GAME_STATE::GAME_FAIL_MOVE);
    EXPECT_EQ(outOfMoves, 1);

    // A continue that comes before the explosion is over removes the whale, which then fails nothing.
    Load("moves 1 \n countdown 1", "gK ? ? ? r r g r");
    BeginSwap({15, 6}, {15, 7});
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    engine->ContinueGame(5);
    Settle();
    RunFor(1);
    EXPECT_EQ(failures, std::vector{FailType::FailMove});
    EXPECT_TRUE(engine->IsWaitingForTap());
}

TEST_F(CoverTest, AContinueRemovesOnlyTheWhalesThatHaveRunOut) {
    // Nine rows put the green whale in row 7, above the visible board, where the countdown does
    // not touch it. Once the red one is removed, it falls to row 8 and still shows 1.
    Load("countdown 1", "gK \n ? \n ? \n ? \n ? \n ? \n ? \n ? \n rK ? ? ? r r g r");
    const BaseGem* exploded = GemAt({15, 0});
    Play({15, 6}, {15, 7});
    ASSERT_EQ(failures, std::vector{FailType::FailBomb});

    engine->ContinueGame(5);
    Settle();
    EXPECT_TRUE(exploded->isDestroy);
    EXPECT_EQ(WhaleNumberAt({8, 0}), "1");
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(CoverTest, ARunDefusesAWhaleOnItsLastMoveAndShowsAGemThatOutlivesIt) {
    Load("countdown 1", "r2K r g r");
    Play({15, 2}, {15, 3});
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ObstacleAt({15, 0}), "");
    EXPECT_TRUE(GemAt({15, 0})->IsShown());
}

TEST_F(CoverTest, ACoveredGemThatHasPassedTwoStarfishCanBeSwappedAgain) {
    // The upper starfish comes from the queue, and so lets the gem go only after the lower one has seized it.
    std::string picture = "rJ \n F \n ? \n F";
    for (int row = 2; row < kGridRows; ++row) picture += "\n ?";
    Load(picture);
    // The gem starts two rows above the grid, so four falls bring it to row 2, past both starfish.
    for (int fall = 0; fall < 4; ++fall) {
        Hit({15, 0});
        Settle();
    }
    EXPECT_EQ(ObstacleAt({2, 0}), OBSTACLE_JELLYFISH);
    EXPECT_TRUE(GemAt({2, 0})->switchable);
}

TEST_F(CoverTest, AGemThatAWildcardHasUncoveredJoinsARunInTheSameTurn) {
    Load("? r r \n rW \n ? \n ? \n ? \n ? \n ? \n ? ? r \n ? r ? ? * r");
    const BaseGem* uncovered = GemAt({8, 0});
    // The wildcard clears red: it strips the weed at {8, 0} and takes one gem each from columns 1
    // and 2. Those columns drop a row, which brings the hidden reds of row 7 next to the bared
    // gem.
    Play({15, 4}, {15, 5});
    EXPECT_TRUE(uncovered->isDestroy);
}

TEST_F(CoverTest, NoObstacleIsMadeOnAHoleOrAnEmptyCell) {
    LoadWithMoves("", "_W ? ? ?", "? ? ? ?", "#L #R =I ?");
    EXPECT_EQ(CellsWith("").size(), kVisibleCells.size());
    Move();
    EXPECT_FALSE(GemAt({15, 0})->canPop);
    EXPECT_FALSE(Sprite("O_SeaWeed"));
}

}  // namespace
}  // namespace glacet
