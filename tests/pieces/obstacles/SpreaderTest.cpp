/*
 * Walls in ivy, waste water and a sewer so that a move leaves them few cells to spread to, then
 * checks which they have taken.
 */
#include "pieces/PiecesTest.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;

class SpreaderTest : public PiecesTest {
protected:
    /// Ivy goes on growing after the turn has ended.
    void MoveAndWait() {
        Move();
        RunFor(1);
        Settle();
    }
};

TEST_F(SpreaderTest, EachSpreadsOntoAPlainGemBeforeASpecialOne) {
    for (const auto& [mark, code] : {std::pair{"I", OBSTACLE_IVY}, std::pair{"O", OBSTACLE_WASTE_WATER}}) {
        LoadWithMoves("", "? ? ? ?", "r- # ? ?", std::string(mark) + " ? # ?");
        MoveAndWait();
        EXPECT_EQ(CellsWith(code), (std::vector<Cell>{{15, 0}, {15, 1}}));
        // With {15, 1} taken, the holes leave the bomb at {14, 0} as the only neighbour, so the
        // second move has to take it.
        MoveAndWait();
        EXPECT_EQ(ObstacleAt({14, 0}), code);
    }
}

TEST_F(SpreaderTest, NeitherSpreadsInAMoveThatCostsItACell) {
    LoadWithMoves("", "? ? ? O", "? ? ? ?", "O ? ? ?");
    // The run in row 13 ends beside the waste water in column 3 and removes it, which keeps the
    // other one from spreading.
    MoveAndWait();
    EXPECT_EQ(CellsWith(OBSTACLE_WASTE_WATER), (std::vector<Cell>{{15, 0}}));

    Load("I ? ? ? rI r g r");
    Play({15, 6}, {15, 7});
    RunFor(1);
    EXPECT_EQ(CellsWith(OBSTACLE_IVY), (std::vector<Cell>{{15, 0}}));
}

TEST_F(SpreaderTest, ASewerSpreadsWasteWaterButNotOntoGoalPiecesOrCompounds) {
    LoadWithMoves("", "? ? ? ?", "# r! ? ?", "? D g++ ?");
    MoveAndWait();
    // Nothing is left for a second move: {15, 0} is taken and a hole lies above it.
    MoveAndWait();
    EXPECT_EQ(CellsWith(OBSTACLE_WASTE_WATER), (std::vector<Cell>{{15, 0}}));
    EXPECT_EQ(ObstacleAt({15, 1}), OBSTACLE_SEWER);
}

TEST_F(SpreaderTest, IvyDoesNotGrowOnAGemThatHasGoneMeanwhile) {
    LoadWithMoves("", "? ? ? ?", "# ? ? ?", "I ? ? ?");
    Move();
    // The hit must fall between the end of the turn and the growth, which `MoveAndWait` would let
    // pass.
    Hit({15, 1});
    RunFor(1);
    Settle();
    EXPECT_EQ(CellsWith(OBSTACLE_IVY), (std::vector<Cell>{{15, 0}}));
}

}  // namespace
}  // namespace glacet
