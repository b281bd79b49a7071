/*
 * Plays swaps, taps and drags on small boards and checks the moves, the score, the sounds and what
 * the cells hold afterwards. Load draws a board from a picture whose last line is row 15 and whose
 * first column is 0; the visible rows start at 8, and a board has 20 moves unless told otherwise.
 * Play waits for the board to come to rest, while BeginSwap returns early so that a test can look
 * at the engine in between. Sounds pile up over the boards of one test, so a count includes
 * earlier passes unless the list is cleared.
 */
#include <gmock/gmock.h>

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/grid/IceContainer.h"
#include "board/view/t_util.h"
#include "platform/device/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;

class BoardMoves : public BoardTest {
protected:
    // Moves to the first point as well as pressing there, so a path of one point still gets its
    // frames. The finger stays down afterwards, and it is up to the caller to end the touch with
    // Lift.
    static void Touch(std::initializer_list<Vec2> path) {
        Input::QueueTouchDown(*path.begin());
        for (const Vec2 point : path) {
            Input::QueuePointerMove(point);
            Frames();
        }
    }

    static void Lift() {
        Input::QueueTouchUp();
        Frames(2);
    }
};

TEST_F(BoardMoves, ASwapThatMakesARunSpendsAMoveAndScoresOnTheBoard) {
    Load("r r g r");
    BeginSwap({15, 3}, {15, 2});
    EXPECT_EQ(engine->State(), GameState::Idle);
    // Stops as soon as points arrive, so the text on the board is read before Settle plays out the
    // rest of the move.
    ASSERT_TRUE(RunUntil([&] { return Score() > 0; }));
    EXPECT_EQ(Scene::Current().FindComponent<Text>()->text, "60");

    Settle();
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(Score(), 60);
    EXPECT_EQ(CountOf(NORMAL_RED), 0);
    EXPECT_EQ(CodeAt({15, 3}), NORMAL_GREEN);
}

TEST_F(BoardMoves, ASwapThatMakesARunThroughEachCellRemovesBothForOneMove) {
    // The swap turns column 0 into g g g and column 1 into r r r, so both of the gems that change
    // places complete a run.
    Load(R"(g r
            g r
            r g)");
    // The pieces are noted before the swap, because their cells hold other gems once the board has
    // been refilled.
    std::vector<const BaseGem*> pieces;
    for (const Cell cell : {Cell{13, 0}, Cell{14, 0}, Cell{15, 0}, Cell{13, 1}, Cell{14, 1}, Cell{15, 1}})
        pieces.push_back(GemAt(cell));
    Play({15, 0}, {15, 1});
    EXPECT_EQ(Moves(), 19);
    EXPECT_GE(Score(), 2 * 3 * Config::SCORE_BASIC);
    for (const BaseGem* piece : pieces) EXPECT_TRUE(piece->isDestroy);
}

TEST_F(BoardMoves, OtherTapsChangeNothing) {
    Load("r g # b \n r bW g r");
    // This puts r under # and g under b, which makes no run, so the gems go back and the cell is
    // green again.
    Play({15, 2}, {15, 3});
    EXPECT_EQ(audio.Count(SOUND_TYPE::CANT_MOVE), 1);
    EXPECT_EQ(CodeAt({15, 2}), NORMAL_GREEN);

    // In order: a diagonal neighbour, a cell that is not part of the board, the bW piece, and row
    // 7, which lies above the visible rows.
    for (const Swap swap :
         {Swap{{15, 0}, {14, 1}}, Swap{{14, 1}, {14, 2}}, Swap{{14, 1}, {15, 1}}, Swap{{8, 0}, {7, 0}}}) {
        BeginSwap(swap.from, swap.to);
        EXPECT_TRUE(engine->IsWaitingForTap());
    }
    // The one switch sound is that of the first Play; the four refused swaps add none.
    EXPECT_EQ(audio.Count(SOUND_TYPE::BLOCK_SWITCH), 1);
    EXPECT_EQ(Moves(), 20);
}

TEST_F(BoardMoves, APickOutlastsASwapThatMustWaitButNotOneThatCanNeverBeMade) {
    struct Case {
        bool BaseGem::*flag;
        bool isSet;
        bool isKept;
    };
    for (const Case& test : {Case{&BaseGem::Checked, true, true}, Case{&BaseGem::isMoving, true, true},
                             Case{&BaseGem::switchable, false, false}}) {
        Load("r r g r");
        Tap({15, 3});
        BaseGem* picked = GemAt({15, 3});
        picked->*test.flag = test.isSet;
        Tap({15, 2});
        EXPECT_TRUE(engine->IsWaitingForTap());
        EXPECT_EQ(audio.Count(SOUND_TYPE::BLOCK_SWITCH), 0);

        // Undoing the flag shows what became of the pick. If it was kept, this tap on (15, 2)
        // completes r r r and takes the moves from 20 to 19. If it was dropped, the same tap is
        // only a new pick, so there is no switch sound and no move is spent.
        picked->*test.flag = !test.isSet;
        Tap({15, 2});
        EXPECT_EQ(audio.Count(SOUND_TYPE::BLOCK_SWITCH), test.isKept ? 1 : 0) << test.isKept;
        Settle();
        EXPECT_EQ(Moves(), test.isKept ? 19 : 20);
        audio.played.clear();
    }
}

TEST_F(BoardMoves, APickOutlastsACompoundGemsTurn) {
    // The picture fills all eight visible rows, which puts the picked gem in the top right corner
    // and the compound gem in the bottom left one. They share neither a row nor a column.
    Load("? ? ? ? r r g r \n ? \n ? \n ? \n ? \n ? \n ? \n r-|");
    Tap({8, 7});
    const BaseGem* compound = GemAt({15, 0});
    Tap({15, 0});
    Settle();
    ASSERT_TRUE(compound->isDestroy);

    // One tap is enough to swap only if (8, 7) is still picked.
    Tap({8, 6});
    EXPECT_EQ(audio.Count(SOUND_TYPE::BLOCK_SWITCH), 1);
}

TEST_F(BoardMoves, ADragSwapsOnceHoweverFarItGoes) {
    // The second drag ends five columns to the right but only one row up, so it counts as a drag
    // to the right. Both ends swap columns 2 and 3, giving g b g r r r and 60 points.
    for (const Cell end : {Cell{15, 3}, Cell{14, 7}}) {
        Load("g b r g r r");
        Touch({t_util::ToScreen({15, 2}), t_util::ToScreen(end)});
        Settle();
        EXPECT_EQ(Score(), 60);

        // The finger is still down here, and moving it between two neighbouring cells must not
        // begin another swap.
        Input::QueuePointerMove(t_util::ToScreen({12, 3}));
        Frames(2);
        Input::QueuePointerMove(t_util::ToScreen({12, 4}));
        Frames(2);
        EXPECT_TRUE(engine->IsWaitingForTap());
        Lift();
    }
}

TEST_F(BoardMoves, TapsHitTheCornersOfTheirCellsOnEveryScreenAndAboveABanner) {
    struct Case {
        int width, height;
        float left, top, scale, lift;
    };
    // The numbers come from a 640 by 960 layout that is scaled to fit and centred. For 1536 by
    // 2048 the scale is the smaller of 2.4 and 2.133, the left margin is (1536 - 640 * 2.133) / 2
    // = 85.33, and the board's top is at 160 * 2.133 = 341.33.
    for (const Case& test :
         {Case{640, 960, 0, 160, 1, 0}, Case{1080, 1920, 0, 420, 1.6875f, 0},
          Case{1536, 2048, 85.33f, 341.33f, 2048 / 960.0f, 0}, Case{720, 1280, 0, 280, 1.125f, 53}}) {
        options.screenWidth = test.width;
        options.screenHeight = test.height;
        Restart();
        StartBoard();
        Load("? ? ? ? r r g r");
        Config->START_Y -= test.lift;
        Frames();

        // Takes board units, 80 to a cell and counted down from the top left corner. Screen y runs
        // upwards, hence the subtraction from the height.
        const auto point = [&](float x, float y) {
            return Vec2{test.left + x * test.scale, test.height - (test.top - test.lift + y * test.scale)};
        };
        EXPECT_LT((GemAt({8, 0})->ScreenPosition() - point(40, 40)).Length(), 0.1f);
        // 639 is the far edge of column 7 and of row 15, while 481 and 561 lie just inside column
        // 6 and row 15. The two taps therefore swap (15, 7) with (15, 6).
        for (const Vec2 corner : {point(639, 639), point(481, 561)}) {
            Touch({corner});
            Lift();
        }
        Settle();
        EXPECT_EQ(Score(), 60) << test.width;
    }
}

TEST_F(BoardMoves, LongRunsAndCornersMakeSpecialGems) {
    struct Case {
        std::string_view picture;
        Swap swap;
        std::string_view special;
        int score;
    };
    // One gem of the run becomes the special one and the others score 20 each, so four in a run
    // give 3 * 20 + 100 and five give 4 * 20 + 200.
    for (const Case& test : {Case{"? ? r \n r r g r", {{14, 2}, {15, 2}}, HORIZONTAL_BOMB, 60 + 100},
                             Case{"r \n r \n g r \n r", {{14, 1}, {14, 0}}, VERTICAL_BOMB, 60 + 100},
                             Case{"? ? r \n ? ? r \n r r g r", {{15, 3}, {15, 2}}, CRUCIFY_BOMB, 80 + 200},
                             Case{"? ? r \n r r g r r", {{14, 2}, {15, 2}}, WILDCARD, 80 + 200}}) {
        Load(test.picture);
        Play(test.swap.from, test.swap.to);
        // Row 15 holds for the vertical case too: its special gem is made in row 14 and drops when
        // the gem below it goes.
        EXPECT_EQ(CodeAt({15, test.swap.to.col}), test.special);
        EXPECT_EQ(CountOf(NORMAL_RED), 0);
        EXPECT_EQ(Score(), test.score) << test.special;
    }
}

TEST_F(BoardMoves, ALongRunThatEarnsNoSpecialGemGoesLikeAShortOne) {
    Load("level 0", "? ? r \n r r g r");
    Play({14, 2}, {15, 2});
    EXPECT_EQ(CountOf(NORMAL_RED) + CountOf(HORIZONTAL_BOMB), 0);
    // With no gem kept back as a special one, all four score 20.
    EXPECT_EQ(Score(), 80);

    Load("? ? r2! \n r2! r2! g r2!");
    Play({14, 2}, {15, 2});
    EXPECT_EQ(CountOf(NORMAL_RED), 0)
        << "the first hit leaves the run standing, and the second finds an anchor";
}

TEST_F(BoardMoves, AMergeSparesToughPiecesAndCountsEachOtherPieceOnce) {
    Load("goal collect r 9 \n goal covers", R"(
        b! ? r!
        r2 r~~ g~~ r)");
    const BaseGem* tough = GemAt({15, 0});
    Play({14, 2}, {15, 2});
    EXPECT_EQ(GemAt({15, 0}), tough);
    EXPECT_EQ(tough->health, 1);
    EXPECT_EQ(CodeAt({15, 1}), HORIZONTAL_BOMB) << "not on the covered gem's cell";
    // The run of four takes the first goal from 9 to 5. Of the two covered gems only r! is part of
    // the run, so the cover on b! is left.
    EXPECT_EQ(GoalLeft(0), 5);
    EXPECT_EQ(GoalLeft(1), 1);
    EXPECT_EQ(engine->Ice().checkIce(), 2);
}

TEST_F(BoardMoves, EachCascadeIsWorthMoreAndSoundsHigher) {
    Load("? r r \n g b g r \n ? g");
    // Makes g g g in row 14. When it goes, the two reds above drop in beside the red at (14, 3)
    // and form the cascade.
    Play({15, 1}, {14, 1});
    // The first run is worth 60, and each gem of the cascade earns 60 on top of its 20, so the
    // total is 60 + 240 = 300.
    EXPECT_EQ(Score(), 3 * 20 + 3 * (20 + 60));
    EXPECT_THAT(audio.played, testing::IsSupersetOf({"EFFECT_INGAME_0004_1", "EFFECT_INGAME_0004_2"}));
    EXPECT_EQ(Moves(), 19);
}

TEST_F(BoardMoves, TheFewMovesWarningIsSilentOnceMovesHaveBeenAdded) {
    for (const int added : {0, 1}) {
        // Both passes go from 6 moves to 5, but the second gets there by starting with 5 and
        // adding one. The sounds are not cleared in between, so a second warning would make the
        // count 2.
        Load(fmt::format("moves {}", 6 - added), "r r g r");
        if (added) engine->AddTurn(added);
        Play({15, 3}, {15, 2});
        EXPECT_EQ(Moves(), 5);
        EXPECT_EQ(audio.Count(SOUND_TYPE::FIVEMOVE_LEFT), 1);
    }
}

}  // namespace
}  // namespace glacet
