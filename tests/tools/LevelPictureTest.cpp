/*
 * Checks the text form of a level: how the marks of one cell are read into a gem, an obstacle and
 * an ice value, and how the error for a faulty picture points to the mistake.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "levels/CellPicture.h"
#include "levels/LevelPicture.h"

namespace glacet::levels {
namespace {

TEST(LevelPicture, MarksBecomeTheCellsOfThreeLayers) {
    struct Case {
        std::string_view marks, gem, obstacle;
        int ice;
    };
    // One cell can fill all three layers: `~W~b` must give gem G3, obstacle O_SeaWeed and ice 2,
    // while `.` leaves the obstacle at "0" and the ice at 0.
    for (const Case& test :
         {Case{".", "R", "0", 0}, Case{"R3", "R:3:0", "O_Rock", 0}, Case{"~W~b", "G3", "O_SeaWeed", 2},
          Case{"k2!", "G8:2:1", "0", 0}, Case{"r|", "C_VerticalBomb_G1", "0", 0},
          Case{"-*g", "CC_CombineWildHorizontal_G2", "0", 0}, Case{"=", "S_Destination", "0", 0}}) {
        const CellPicture cell = CellPicture::Read(test.marks);
        EXPECT_EQ(std::tie(cell.gem, cell.obstacle, cell.ice), std::tie(test.gem, test.obstacle, test.ice));
    }
}

TEST(LevelPicture, MistakesNameTheirLine) {
    for (const auto& [text, reason] :
         std::map<std::string, std::string>{{"moves many", "line 1"},
                                            {"// A comment.\nspeed 3", "line 2"},
                                            {"goal collect q 3", "no colour"},
                                            {"board\n. . .", "line 2: a row needs 8 cells"},
                                            {"board\n. . . . . . . rg", R"(no cell "rg")"},
                                            {"board\n. . . . . . . +++", R"(no cell "+++")"},
                                            {"board\n. . . . . . . .", "needs 8 rows"}}) {
        const std::string& picture = text;
        EXPECT_THAT([&] { ReadLevelPicture(picture); },
                    testing::ThrowsMessage<PictureError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace glacet::levels
