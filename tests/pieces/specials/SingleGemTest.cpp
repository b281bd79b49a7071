/*
 * Fires single bombs and wildcards by hits, runs and swaps, and compares the pieces gone with the
 * expected lines or colour. Most checks come before `Settle`, while a blast's own victims can
 * still be told from those of later runs.
 */
#include "pieces/PiecesTest.h"

namespace glacet {
namespace {

using SingleGemTest = PiecesTest;

TEST_F(SingleGemTest, EachBombClearsItsLines) {
    const std::vector<std::pair<std::string, Area>> cases{
        {"? ? r-\n?\n?", [](Cell cell) { return cell.row == 13; }},
        {"? ? r|\n?\n?", [](Cell cell) { return cell.col == 2; }},
        {"? ? r+\n?\n?", [](Cell cell) { return cell.row == 13 || cell.col == 2; }}};
    for (const auto& [picture, area] : cases) {
        SCOPED_TRACE(picture);
        Load(picture);
        Remember();
        Hit({13, 2});
        EXPECT_EQ(Gone(), Draw(area));
        Settle();
    }
}

TEST_F(SingleGemTest, ABombInARunFiresAndSetsOffTheBombsInItsLine) {
    Load("r- r g r ? ? b|");
    Remember();
    BeginSwap({15, 2}, {15, 3});
    RunUntil([&] { return Score() > 0; });

    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.row == 15 || cell.col == 6; }));
    // Row 15 and column 6 have eight cells each and share one: 8 + 8 - 1 = 15.
    EXPECT_EQ(Score(), 15 * Config::SCORE_BASIC);
    Settle();
}

TEST_F(SingleGemTest, ALineEndsAtATyreButPassesCompoundsAndPiecesThatCannotPop) {
    Load("? T ? r- S g++ ? ?");
    Remember();
    Hit({15, 3});
    // To the left, the tyre in column 1 is hit and shields column 0. To the right, the line passes
    // the shark and the compound without destroying them and goes on to column 7.
    EXPECT_EQ(Gone(), Draw([](Cell cell) {
                  return cell.row == 15 && cell.col != 0 && cell.col != 4 && cell.col != 5;
              }));
    Settle();
}

TEST_F(SingleGemTest, ABombWithHealthLeftFiresOnlyOnce) {
    Load("r-2");
    BaseGem* bomb = GemAt({15, 0});
    Hit({15, 0});
    Settle();
    ASSERT_EQ(GemAt({15, 0}), bomb);

    Remember();
    Hit({15, 0});
    // The first hit fired the bomb and took one of its two points; the second takes the gem alone
    // and not the row.
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell == Cell{15, 0}; }));
    Settle();
}

TEST_F(SingleGemTest, ASwappedWildcardClearsItsPartnersColourAndHoldsTheTurnUntilThePiecesAreGone) {
    Load(R"(? ? ? r~ ? r2
            * r ? ?  ? g)");
    BaseGem* onIce = GemAt({14, 3});
    BaseGem* tough = GemAt({14, 5});
    BeginSwap({15, 0}, {15, 1});
    // Stops at the first score, when four pieces have been hit: the wildcard and three reds, one
    // of which survives with health 1.
    RunUntil([&] { return Score() > 0; });
    // The ice counts in the wildcard's tally, and once more as the engine breaks it.
    EXPECT_EQ(Score(), 4 * Config::SCORE_BASIC + 2 * Config::SCORE_ICE);
    Settle();

    EXPECT_TRUE(onIce->isDestroy);
    EXPECT_FALSE(tough->isDestroy);
    EXPECT_EQ(tough->health, 1);
    EXPECT_EQ(Moves(), 19);
}

TEST_F(SingleGemTest, AWildcardInABlastClearsTheBombsColourAndFiresItsBombs) {
    Load(R"(? ? g ? r ? r|
            ? ? ? ? ? ? ?
            r- ? * ? ? ? ?)");
    BaseGem* red = GemAt({13, 4});
    BaseGem* green = GemAt({13, 2});
    BaseGem* aboveBomb = GemAt({8, 6});
    Hit({15, 0});
    // The wildcard takes red from the bomb that hit it, and the red bomb in column 6 fires within
    // the same hit, before any time has passed.
    EXPECT_TRUE(aboveBomb->isDestroy);
    Settle();

    EXPECT_TRUE(red->isDestroy);
    EXPECT_FALSE(green->isDestroy);
}

TEST_F(SingleGemTest, ABombWrittenWithoutAColourHasItsCodeForOneAndGoesOffWhenHit) {
    Load("r r | r r");
    EXPECT_EQ(ColorAt({15, 2}), GEM_TYPE::VERTICAL_BOMB);
    EXPECT_FALSE(engine->Gems().isStreak(15, 2));

    Remember();
    Hit({15, 2});
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 2; }));
    Settle();
}

TEST_F(SingleGemTest, AWildcardInTheBlastOfABombWithoutAColourClearsAColourOfTheBoard) {
    Load(R"(r g b
            ? ? ? ? ? ? ?
            - ? * ? ? ? ?)");
    Remember();
    Hit({15, 0});
    Settle();
    const std::string gone = Gone();
    // Each row of the picture begins with a line break, so the text before the last one holds the
    // rows above the bottom, which the bomb's own line does not reach.
    EXPECT_NE(gone.substr(0, gone.rfind('\n')).find('x'), std::string::npos) << "only the row went" << gone;
}

TEST_F(SingleGemTest, TheFinaleFiresEverySpecialGemAndNeverOwesMoves) {
    Load("moves 1 \n goal ice", R"(g++ ? b*- ? ** ? *
                                   ?
                                   r~ r g r ? b| ? *+)");
    GemList specials = engine->Gems().getGemAll();
    std::erase_if(specials, [](const BaseGem* gem) { return !GEM_TYPE::IsSpecial(gem->getType()); });
    Play({15, 2}, {15, 3});

    ASSERT_EQ(clears.size(), 1u);
    // The only move goes on meeting the goal. The six special gems that fire afterwards must not
    // take the count below 0.
    EXPECT_EQ(clears[0].Move, 0);
    for (const BaseGem* gem : specials) EXPECT_TRUE(gem->isDestroy) << gem->getType();
}

}  // namespace
}  // namespace glacet
