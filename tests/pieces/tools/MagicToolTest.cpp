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
    EXPECT_EQ(Score(), (2 + 8) * Config::SCORE_BASIC);
    Settle();

    EXPECT_EQ(Gone(), Draw([](Cell cell) {
                  return cell == Cell{15, 0} || cell == Cell{15, 2} || cell.col == 6;
              }));
    EXPECT_FALSE(GAME_STATE->MAGIC_TOOL_ON);
}

}  // namespace
}  // namespace glacet
