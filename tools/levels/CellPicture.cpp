/*
 * Turns the marks of one cell, written in whatever order, into the codes of its gem and obstacle
 * and its depth of ice. `Marks::Take` sorts the marks one by one by what they say, and
 * `CellPicture::Read` then looks up the special marks together and joins the parts. A mark or a
 * combination that the tables lack ends in a `PictureError`. The table of colours also serves the
 * goals of a level, through `ColorOfLetter`.
 */
#include "levels/CellPicture.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "board/data/GemType.h"
#include "levels/LevelPicture.h"

namespace glacet::levels {
namespace {

using namespace GEM_TYPE;
using Legend = std::map<char, std::string_view>;

constexpr char kIceMark = '~';
constexpr char kGoalMark = '!';
// In the order of their character codes, which is how `Read` sorts a cell's special marks. Both
// `-|` and `|-` are therefore looked up as `-|`, and a new key of `kSpecialGems` must be spelled
// in this order to be found.
constexpr std::string_view kSpecialMarks = "*+-|";

// Case matters across the legends: `r` is a red gem, but `R` a rock. A mark belongs in one table
// only, since `Marks::Take` stops at the first that has it.
const Legend kColors{{'r', NORMAL_RED},    {'g', NORMAL_GREEN},  {'b', NORMAL_BLUE}, {'s', NORMAL_SKYBLUE},
                     {'y', NORMAL_YELLOW}, {'p', NORMAL_PURPLE}, {'k', NORMAL_PINK}};

const Legend kOtherPieces{
    {'.', "R"}, {'_', "0"}, {'#', SKIP_BLOCK}, {'@', BRING_DOWN}, {'=', DESTINATION_BLOCK}};

const Legend kObstacles{
    {'R', OBSTACLE_ROCK},       {'T', OBSTACLE_WORN_TIRE},    {'N', OBSTACLE_SEA_SNAKE},
    {'U', OBSTACLE_SEA_URCHIN}, {'P', OBSTACLE_PUFFER_FISH},  {'H', OBSTACLE_URCHIN},
    {'W', OBSTACLE_SEA_WEED},   {'F', OBSTACLE_STARFISH},     {'J', OBSTACLE_JELLYFISH},
    {'S', OBSTACLE_SHARK},      {'L', OBSTACLE_LEOPARD_SEAL}, {'K', OBSTACLE_KILLER_WHALE},
    {'I', OBSTACLE_IVY},        {'O', OBSTACLE_WASTE_WATER},  {'D', OBSTACLE_SEWER}};

/// By their marks, in the order of `kSpecialMarks`.
const std::map<std::string_view, std::string_view> kSpecialGems{{"-", HORIZONTAL_BOMB},
                                                                {"|", VERTICAL_BOMB},
                                                                {"+", CRUCIFY_BOMB},
                                                                {"*", WILDCARD},
                                                                {"--", COMBINE_HORIZONTAL_BOMB},
                                                                {"||", COMBINE_VERTICAL_BOMB},
                                                                {"-|", COMBINE_HORIZONTAL_VERTICAL},
                                                                {"+-", COMBINE_CROSS_HORIZONTAL_VERTICAL},
                                                                {"+|", COMBINE_CROSS_HORIZONTAL_VERTICAL},
                                                                {"++", COMBINE_CROSS},
                                                                {"*-", COMBINE_WILD_HORIZONTAL},
                                                                {"*|", COMBINE_WILD_VERTICAL},
                                                                {"*+", COMBINE_WILD_CROSS},
                                                                {"**", COMBINE_WILDCARD}};

/// The marks of a cell, sorted by what they say.
struct Marks {
    // Shared by the colours and the other pieces, so `r#` is refused as saying the piece twice.
    std::string_view piece;
    std::string_view obstacle;
    std::string special;
    // 0 while no digit has been read; a digit sets 1 to 9.
    int health = 0;
    int ice = 0;
    bool isGoal = false;

    /// False for a mark that is unknown, or that says something twice.
    bool Take(char mark) {
        // `std::exchange` stores the new code and returns the old one, which is empty only if no
        // piece was read before.
        if (kColors.contains(mark)) return std::exchange(piece, kColors.at(mark)).empty();
        if (kOtherPieces.contains(mark)) return std::exchange(piece, kOtherPieces.at(mark)).empty();
        if (kObstacles.contains(mark)) return std::exchange(obstacle, kObstacles.at(mark)).empty();
        if (mark >= '1' && mark <= '9') return std::exchange(health, mark - '0') == 0;
        if (mark == kGoalMark) return !std::exchange(isGoal, true);
        // Ice is the one mark besides the special ones that may be repeated: `~~` is a depth of 2.
        if (mark == kIceMark) return ++ice > 0;
        // What is left is a special mark or unknown; `0` also ends here and is refused.
        special += mark;
        return kSpecialMarks.find(mark) != std::string_view::npos;
    }
};

}  // namespace

std::string_view ColorOfLetter(char letter) {
    return kColors.contains(letter) ? kColors.at(letter) : std::string_view();
}

CellPicture CellPicture::Read(std::string_view text) {
    Marks marks;
    // An empty text passes too, and gives the cell its defaults: gem `R`, obstacle `0`, no ice.
    const bool isLegible = std::ranges::all_of(text, [&](char mark) { return marks.Take(mark); });
    std::ranges::sort(marks.special);
    // Known marks can still form no gem: `---` passes `Take` but is no key of `kSpecialGems`.
    if (!isLegible || (!marks.special.empty() && !kSpecialGems.contains(marks.special))) {
        throw PictureError(fmt::format(R"(the legend has no cell "{}")", text));
    }

    CellPicture cell{.ice = marks.ice};
    if (!marks.obstacle.empty()) cell.obstacle = marks.obstacle;
    if (!marks.piece.empty()) cell.gem = marks.piece;
    if (!marks.special.empty()) {
        const std::string_view code = kSpecialGems.at(marks.special);
        // With a colour, the special code goes in front: `r-` becomes `HORIZONTAL_BOMB`, an
        // underscore and `NORMAL_RED`. Otherwise the special code stands alone.
        cell.gem = IsColor(marks.piece) ? fmt::format("{}_{}", code, marks.piece) : std::string(code);
    }
    // Health and goal travel as a suffix of the gem: `r3` ends in `:3:0`, `r3!` in `:3:1`. A goal
    // without a digit has health 1, so `r!` ends in `:1:1`.
    if (marks.health > 0 || marks.isGoal)
        cell.gem += fmt::format(":{}:{:d}", std::max(marks.health, 1), marks.isGoal);
    return cell;
}

}  // namespace glacet::levels
