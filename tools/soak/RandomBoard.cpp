/*
 * Writes a random level as a text picture. Building a BoardMaker fixes the character of the board:
 * its goal, its number of colors, its few obstacle marks and the share of each feature. Picture
 * then writes the settings, one or two goal lines and the cells drawn by those shares. All draws
 * come from one Random in sequence, so adding, removing or reordering any of them changes the
 * board that a seed gives.
 */
#include "soak/RandomBoard.h"

#include <span>
#include <vector>

#include <fmt/format.h>

#include "board/grid/Cell.h"

namespace glacet::soak {
namespace {

// Needs at least as many marks as the largest entry of kColorCounts, which is 7, for DrawPiece
// indexes it by color.
constexpr std::string_view kColorMarks = "rgbsypk";
constexpr std::string_view kObstacleMarks = "RTNUPHWFJISLKOD";
// The four single marks are listed twice and the nine pairs once, so each single has 2 chances in
// 17 and each pair has 1.
constexpr std::array kSpecialMarks{"-",  "|",  "+",  "*",  "-",  "|",  "+",  "*", "--",
                                   "||", "-|", "+-", "++", "*-", "*|", "*+", "**"};
// Repeats are weights: 5 comes up three times in ten, 4 and 6 twice, and 2, 3 and 7 once.
constexpr std::array kColorCounts{2, 3, 4, 4, 5, 5, 5, 6, 6, 7};
constexpr std::array kFirstStars{0, 100, 100, 3000, 60000};
constexpr int kMostObstacleKinds = 5;
constexpr int kMostRows = 3 * Config::ROW;
constexpr int kMostHealth = 4;
constexpr int kMostIce = 3;

enum class Goal { Score, Ice, Covers, Collect, BringDown, Count };

class BoardMaker {
public:
    explicit BoardMaker(Random random) : _random(random) {
        // The same mark may be drawn more than once, which makes it more frequent among the
        // obstacles.
        for (int kinds = Between(0, kMostObstacleKinds); kinds > 0; --kinds)
            _obstacleMarks += _random.Pick(kObstacleMarks);
    }

    std::string Picture() && {
        std::string text = Settings();
        text += GoalLine(_goal);
        if (_random.Chance(0.1f)) text += GoalLine(OtherGoal());
        text += "board\n";

        // Never fewer than Config::ROW rows, since the span handed to AddFloes takes that many
        // from the end.
        std::vector<Row> rows(_random.Chance(0.5f) ? Config::ROW : Between(Config::ROW, kMostRows));
        for (Row& row : rows) {
            for (std::string& cell : row) cell = DrawCell();
        }
        AddFloes(std::span(rows).last(Config::ROW));
        // The width applies to each cell, not to the joined row. A longer cell such as .**4!R~~~
        // only pushes the rest of its row to the right.
        for (const Row& row : rows) text += fmt::format("{:<7}\n", fmt::join(row, " "));
        return text;
    }

private:
    using Row = std::array<std::string, Config::COL>;

    int Between(int least, int most) { return _random.Range(least, most + 1); }
    /// Of the cells that have a feature. Half of all boards do without it, unless their goal needs it.
    float Share(float most, bool isNeeded = false) {
        // A share that is present lies between an eighth of the most and the most itself: 0.05 to
        // 0.4 for ice.
        return isNeeded || _random.Chance(0.5f) ? _random.Range(most / 8, most) : 0;
    }
    Goal OtherGoal() {
        constexpr int kCount = static_cast<int>(Goal::Count);
        // A step of 1 to 4 round the five goals never comes back to the first: from 3, a step of 4
        // gives 7 % 5 = 2.
        return static_cast<Goal>((static_cast<int>(_goal) + Between(1, kCount - 1)) % kCount);
    }

    std::string Settings() {
        // The first levels make no special gems, or only some.
        const int level = _random.Chance(0.1f) ? Between(1, 5) : 100;
        // Drawn ahead of the call because C++ leaves the order of evaluating arguments open. Two
        // draws in one argument list could give different boards for the same seed.
        const int moves = Between(1, 25);
        const int firstStar = _random.Pick(kFirstStars);
        return fmt::format("level {}\nmoves {}\ncolors {}\ncountdown {}\nstars {} {} {}\n", level, moves,
                           _colors, Between(1, 12), firstStar, firstStar + 10000, firstStar + 40000);
    }

    std::string GoalLine(Goal goal) {
        const int few = Between(1, 3);
        const int many = Between(5, 40);
        switch (goal) {
            case Goal::Score: return fmt::format("goal score {}\n", few);
            case Goal::Ice: return "goal ice\n";
            case Goal::Covers: return "goal covers\n";
            case Goal::Collect: return fmt::format("goal collect r {}{}\n", many, few > 1 ? " g 10" : "");
            default: return fmt::format("goal bring-down {} every {}\n", few, many % 5);
        }
    }

    std::string DrawPiece() {
        // The first hit wins, so a later share applies only to the cells that the earlier ones
        // passed over. DrawCell may still put an obstacle or ice on any of the three.
        if (_random.Chance(_holes)) return "#";
        if (_random.Chance(_gaps)) return "_";
        if (_random.Chance(_chicks)) return "@";

        std::string marks(1, _random.Chance(_fixedColors) ? kColorMarks[Between(0, _colors - 1)] : '.');
        if (_random.Chance(_specials)) marks += _random.Pick(kSpecialMarks);
        if (_random.Chance(_tough)) marks += std::to_string(Between(2, kMostHealth));
        if (_random.Chance(_covers)) marks += '!';
        return marks;
    }

    std::string DrawCell() {
        std::string marks = DrawPiece();
        if (!_obstacleMarks.empty() && _random.Chance(_obstacles)) marks += _random.Pick(_obstacleMarks);
        if (_random.Chance(_ice)) marks.append(Between(1, kMostIce), '~');
        return marks;
    }

    void AddFloes(std::span<Row> board) {
        for (int col = 0; col < Config::COL; ++col) {
            if (!_random.Chance(_floes)) continue;
            // With 2 holes, the two lowest cells of the column become holes and the floe takes the
            // third from the bottom. Whatever was drawn there is replaced, so this has to follow
            // the drawing of the cells.
            const int holesBelow = _random.Chance(0.2f) ? Between(1, 3) : 0;
            for (Row& row : board.last(holesBelow)) row[col] = "#";
            board[Config::ROW - 1 - holesBelow][col] = "=";
        }
    }

    // Has to stay first, because the initializers below draw from it. Likewise _goal has to
    // precede the shares that depend on it.
    Random _random;
    Goal _goal = static_cast<Goal>(_random.Range(0, static_cast<int>(Goal::Count)));
    int _colors = _random.Pick(kColorCounts);
    std::string _obstacleMarks;
    float _obstacles = _random.Range(0.02f, 0.3f);
    float _holes = Share(0.35f);
    float _gaps = Share(0.08f);
    float _fixedColors = Share(0.5f);
    float _specials = Share(0.15f);
    float _tough = Share(0.3f);
    float _ice = Share(0.4f, _goal == Goal::Ice);
    float _covers = Share(0.2f, _goal == Goal::Covers);
    float _chicks = Share(0.05f);
    float _floes = _goal == Goal::BringDown ? _random.Range(0.5f, 1.0f) : Share(0.2f);
};

}  // namespace

std::string DrawRandomBoard(Random random) {
    return BoardMaker(random).Picture();
}

}  // namespace glacet::soak
