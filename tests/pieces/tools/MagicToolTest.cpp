/*
 * Arms the magic tools, taps a cell and compares the pieces gone with the tool's lines or colour.
 * A tool acts within the tap, so `Gone` and the score are read before `Settle`, whose falling
 * pieces could add to them. The tests also check that a use costs no move and that the tool is put
 * down afterwards.
 */
#include <set>

#include <gmock/gmock.h>

#include "pieces/PiecesTest.h"

namespace glacet {
namespace {

constexpr int kVerticalPick = 1;
constexpr int kHorizontalPick = 2;
constexpr int kDoublePick = 3;
constexpr int kColorBomb = 29;

using MagicToolTest = PiecesTest;

TEST_F(MagicToolTest, EachPickClearsItsLinesForNoMove) {
    const std::vector<std::pair<int, Area>> cases{
        {kVerticalPick, [](Cell cell) { return cell.col == 3; }},
        {kHorizontalPick, [](Cell cell) { return cell.row == 12; }},
        {kDoublePick, [](Cell cell) { return cell.row == 12 || cell.col == 3; }}};
    for (const auto& [tool, area] : cases) {
        SCOPED_TRACE(tool);
        Load("?");
        Remember();
        engine->RunInGameMagicItem(tool);
        Tap({12, 3});
        EXPECT_EQ(Gone(), Draw(area));
        Settle();
        EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON);
        EXPECT_EQ(Moves(), 20);
    }
}

TEST_F(MagicToolTest, TheColourBombTakesPlainGemsWhateverTheirHealthAndSparesCompounds) {
    Load("g ? g3 ? g*- ? g|");
    Remember();
    engine->RunInGameMagicItem(kColorBomb);
    Tap({15, 0});
    // The g and the g3 count once each, although the g3 has health left to lose, and the bomb in
    // column 6 brings the eight pieces of its column.
    EXPECT_EQ(Score(), (2 + 8) * Config::SCORE_BASIC);
    Settle();

    EXPECT_EQ(Gone(), Draw([](Cell cell) {
                  return cell == Cell{15, 0} || cell == Cell{15, 2} || cell.col == 6;
              }));
    EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON);
}

TEST_F(MagicToolTest, APickStopsBehindATyreAndReachesTheWholeColumnFromTheTop) {
    Load("? T ? ? ? ? ? ?");
    Remember();
    engine->RunInGameMagicItem(kHorizontalPick);
    Tap({15, 3});
    // The tyre in column 1 is taken but shields column 0.
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.row == 15 && cell.col >= 1; }));
    Settle();
    EXPECT_EQ(ObstacleAt({15, 1}), "");

    Load("?");
    Remember();
    engine->RunInGameMagicItem(kVerticalPick);
    Tap({8, 5});
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 5; }));
    Settle();
}

TEST_F(MagicToolTest, AToolIsNotArmedOverAnotherOrWhileTheBoardResolves) {
    Load("?");
    engine->RunInGameMagicItem(kVerticalPick);
    engine->RunInGameMagicItem(kHorizontalPick);
    Remember();
    // The first tool stays armed, so column 3 goes and not row 12.
    Tap({12, 3});
    EXPECT_EQ(Gone(), Draw([](Cell cell) { return cell.col == 3; }));
    Settle();

    Load("r r g r");
    BeginSwap({15, 2}, {15, 3});
    // The swap is still under way, so the request must be dropped and not kept for later.
    engine->RunInGameMagicItem(kHorizontalPick);
    EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON);
    Settle();
}

TEST_F(MagicToolTest, AWildcardInADoublePicksLinesClearsAColourOfTheLevel) {
    Load("colors 4", R"(* ? ?
                        ? ? ?
                        ? ? ?
                        ? ? ?)");
    ASSERT_EQ(CodeAt({12, 0}), GEM_TYPE::WILDCARD);
    const auto inCross = [](Cell cell) { return cell.row == 12 || cell.col == 2; };

    engine->RunInGameMagicItem(kDoublePick);
    Tap({12, 2});
    std::set<std::string> taken;
    int outside = 0;
    for (const Cell cell : kVisibleCells) {
        // The pick takes the cells of its cross whatever their colour, so they say nothing of the
        // wildcard's choice. Pieces marked outside it are the wildcard's, and they must share one
        // colour.
        if (inCross(cell) || !GemAt(cell) || !GemAt(cell)->Checked) continue;
        taken.insert(GemAt(cell)->color);
        ++outside;
    }
    Settle();

    ASSERT_EQ(taken.size(), 1u);
    EXPECT_THAT(engine->Gems().getColors(), testing::Contains(*taken.begin()));
    EXPECT_GT(outside, 0);
}

}  // namespace
}  // namespace glacet
