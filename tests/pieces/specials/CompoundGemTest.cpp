/*
 * Loads special gems side by side, which merge as the picture loads, and checks the compound they
 * make and the area it clears. A tap fires the first stage at once, so `Gone` straight after it
 * shows that stage alone; `Settle` then lets the pieces fall and the later stages run. A wild line
 * gem converts its colour over time, and the last tests interrupt it halfway.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "pieces/PiecesTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;
using CompoundGemTest = PiecesTest;

TEST_F(CompoundGemTest, EveryPairMergesOntoItsLeftGemAndFiresForOneMove) {
    const std::array<std::string, 4> marks{"-", "|", "+", "*"};
    // Rows are the left gem and columns the right one, in the order of `marks`. The table is
    // symmetric: which gem stands on the left does not change the kind.
    const std::array<std::array<std::string_view, 4>, 4> table{{
        {COMBINE_HORIZONTAL_VERTICAL, COMBINE_HORIZONTAL_VERTICAL, COMBINE_CROSS_HORIZONTAL_VERTICAL,
         COMBINE_WILD_HORIZONTAL},
        {COMBINE_HORIZONTAL_VERTICAL, COMBINE_HORIZONTAL_VERTICAL, COMBINE_CROSS_HORIZONTAL_VERTICAL,
         COMBINE_WILD_VERTICAL},
        {COMBINE_CROSS_HORIZONTAL_VERTICAL, COMBINE_CROSS_HORIZONTAL_VERTICAL, COMBINE_CROSS,
         COMBINE_WILD_CROSS},
        {COMBINE_WILD_HORIZONTAL, COMBINE_WILD_VERTICAL, COMBINE_WILD_CROSS, COMBINE_WILDCARD},
    }};
    const auto gem = [&](std::size_t kind) { return marks[kind] == "*" ? "*" : "r" + marks[kind]; };

    for (std::size_t left = 0; left < marks.size(); ++left) {
        for (std::size_t right = 0; right < marks.size(); ++right) {
            SCOPED_TRACE(gem(left) + " " + gem(right));
            Load("? ? " + gem(left) + " " + gem(right) + " ? r");
            const BaseGem* compound = GemAt({15, 2});
            ASSERT_EQ(compound->getType(), table[left][right]);
            EXPECT_EQ(Score(), Config::SCORE_COMBINE);

            Tap({15, 2});
            Settle();
            EXPECT_TRUE(compound->isDestroy);
            EXPECT_GT(Score(), Config::SCORE_COMBINE);
            EXPECT_EQ(Moves(), 19);
        }
    }
}

TEST_F(CompoundGemTest, OfThreeInAColumnTheLowerTwoMerge) {
    Load("b+ \n g| \n r-");
    // The lower pair merges onto row 15, and the cross bomb drops from row 13 to 14.
    EXPECT_EQ(CodeAt({15, 0}), COMBINE_HORIZONTAL_VERTICAL);
    EXPECT_EQ(CodeAt({14, 0}), CRUCIFY_BOMB);
}

TEST_F(CompoundGemTest, AWildcardMergedWithABombWithoutAColourTakesAColourOfThePalette) {
    Load("? ? * | ? r");
    const BaseGem* compound = GemAt({15, 2});
    ASSERT_EQ(compound->getType(), COMBINE_WILD_VERTICAL);
    EXPECT_THAT(engine->Gems().getColors(), testing::Contains(compound->color));
}

TEST_F(CompoundGemTest, TwoLineBombsClearTheColumnAndThenTheRowThatTheyFallTo) {
    Load("? ? r-| \n ? \n ? \n ?");
    Remember();
    Tap({12, 2});
    // The first stage spares the compound's own cell. The three pieces below it go, so it falls
    // from row 12 to 15 and clears that row next.
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 2 && cell.row != 12; }));
    Settle();
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 2 || cell.row == 15; }));
}

TEST_F(CompoundGemTest, TwoCrossBombsClearACrossFromEachPlace) {
    Load("? ? r++ \n ? \n ? \n ?");
    Remember();
    Tap({12, 2});
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return (cell.col == 2) != (cell.row == 12); }));

    const BaseGem* atBottom = GemAt({15, 7});
    Settle();
    EXPECT_TRUE(atBottom->isDestroy);
    EXPECT_EQ(audio.Count(SOUND_TYPE::CROSS_ARROW), 2);
}

TEST_F(CompoundGemTest, AWildCrossClearsABandThatEndsAtTheTopOfTheBoard) {
    Load("? ? ? *+ \n ? \n ? \n ? \n ? \n ? \n ? \n ?");
    const BaseGem* hidden = GemAt({7, 0});
    Remember();
    Tap({8, 3});
    // The band is three rows and three columns wide around {8, 3}, but its row 7 is hidden and
    // must be spared. `Draw` shows visible cells only, hence the separate pointer.
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.row <= 9 || std::abs(cell.col - 3) <= 1; }));
    EXPECT_FALSE(hidden->isDestroy);
    Settle();
}

TEST_F(CompoundGemTest, TwoWildcardsClearTheMostNumerousColourTwiceAndBreakATieByCode) {
    // Red and blue have 18 pieces each, and no calm colour half as many.
    Load(R"(r  b r b r b
            b  r b r b r
            r  b r b r b
            b  r b r b r
            r  b r b r b
            b  r b r b r ? **)");
    const BaseGem* red = GemAt({10, 0});
    const BaseGem* blue = GemAt({10, 1});
    Tap({15, 7});
    // The block of 6 by 6 holds 18 of each colour. Red wins the tie and goes in the first stage,
    // while blue is untouched until the second.
    EXPECT_EQ(Score(), 18 * Config::SCORE_BASIC);
    EXPECT_EQ(red->health, 0);
    EXPECT_EQ(blue->health, 1);

    // The second stage waits for the first one's pieces to leave.
    RunFor(0.6);
    EXPECT_EQ(audio.Count(SOUND_TYPE::BREAK_BLOCK), 1);
    Settle();
    EXPECT_EQ(Moves(), 19);
}

TEST_F(CompoundGemTest, AWildLineGemTurnsOnlyTheFreePlainGemsOfItsColourIntoBombs) {
    Load(R"(? r ? r! ? rW
            ? ? ? ?  ? ?
            ? ? r ?  ? ? ? r*|)");
    Remember();
    Tap({15, 7});
    RunFor(0.1);
    // The gems turn one after another, the one in row 13 before the one in row 15.
    EXPECT_EQ(CodeAt({13, 1}), VERTICAL_BOMB);
    EXPECT_EQ(CodeAt({15, 2}), NORMAL_RED);
    Settle();

    // Columns 3 and 5 stay, because the goal piece and the weed-covered gem do not become bombs.
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 1 || cell.col == 2 || cell == Cell{15, 7}; }));
}

TEST_F(CompoundGemTest, AWildLineGemFinishesWhenItsLastPieceIsHitMeanwhileOrItHasNone) {
    Load("r ? r ? r ? ? r*-");
    Tap({15, 7});
    Hit({15, 4});
    Settle();
    // Of the reds in columns 0, 2 and 4, the last is hit before its turn, which leaves two bombs
    // to fire.
    EXPECT_EQ(audio.Count(SOUND_TYPE::HORIZONTAL_ARROW), 2);

    Load("r*-");
    Tap({15, 0});
    Settle();
    EXPECT_EQ(Moves(), 19);
}

TEST_F(CompoundGemTest, ALevelQuitInTheMiddleOfAConversionLeavesTheNextOneAlone) {
    Load("r ? r ? r ? ? r*-");
    Tap({15, 7});
    RunFor(0.3);
    engine->Clear();

    Load("r- g|");
    EXPECT_EQ(CodeAt({15, 0}), COMBINE_HORIZONTAL_VERTICAL);
    // The score is that of one merge, so nothing of the interrupted conversion reaches the new
    // level.
    EXPECT_EQ(Score(), Config::SCORE_COMBINE);
}

}  // namespace
}  // namespace glacet
