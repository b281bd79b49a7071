/*
 * Boils the results of a soak down to text. SummaryLine totals them all into one line of JSON.
 * LevelReport sorts them by level and has LevelLine write a table row for each level that was
 * played, with percentages over all its games and a Spread for the figures that only wins have.
 */
#include "soak/Summary.h"

#include <algorithm>

#include <fmt/format.h>

#include "soak/Plan.h"

namespace glacet::soak {
namespace {

using Results = std::span<const GameResult>;

/// Of one member of the results that are wins.
class Spread {
public:
    Spread(Results results, int GameResult::*member) {
        for (const GameResult& result : results) {
            // Other outcomes are left out, because their moves left and score say nothing about a
            // win and would drag the percentiles down.
            if (result.outcome == GameResult::Outcome::Cleared) _sorted.push_back(result.*member);
        }
        std::ranges::sort(_sorted);
    }

    [[nodiscard]] bool IsEmpty() const { return _sorted.empty(); }
    [[nodiscard]] int Percentile(std::size_t percent) const {
        // Rounds the position down and never interpolates. With 5 wins, 50 gives index 4 * 50 /
        // 100 = 2, the middle one, and 90 gives 3, the fourth; 0 and 100 give the least and the
        // greatest.
        return _sorted.empty() ? 0 : _sorted[(_sorted.size() - 1) * percent / 100];
    }
    [[nodiscard]] double PercentReaching(int value) const {
        // Values equal to the threshold count as reaching it: of 10, 20, 20 and 30, three reach
        // 20, which makes 75 percent.
        const auto reaching = _sorted.end() - std::ranges::lower_bound(_sorted, value);
        return _sorted.empty() ? 0
                               : 100.0 * static_cast<double>(reaching) / static_cast<double>(_sorted.size());
    }

private:
    std::vector<int> _sorted;
};

// The results must not be empty, as their number is the divisor. LevelReport sees to that by
// passing over levels without games.
template <class Value>
double PercentWith(Results results, Value GameResult::*member, Value value) {
    return 100.0 * static_cast<double>(std::ranges::count(results, value, member)) /
           static_cast<double>(results.size());
}

std::string LevelLine(const LevelData& level, Results results) {
    using enum GameEngine::FailType;
    std::string line = fmt::format("{:>5} {:>5} {:>5} {:>5.1f} |", level.gid, level.balls, results.size(),
                                   PercentWith(results, &GameResult::outcome, GameResult::Outcome::Cleared));
    // Shares of all games, not of the losses. Refused games are in the divisor too, so these and
    // the share of wins need not add up to 100.
    for (const auto reason : {FailMove, FailBomb, FailSwitch, FailScore})
        line += fmt::format(" {:>5.0f}", PercentWith(results, &GameResult::failure, reason));

    line += " |";
    const Spread movesLeft(results, &GameResult::movesLeft);
    for (const int percent : {10, 50, 90}) line += fmt::format(" {:>3}", movesLeft.Percentile(percent));

    line += " |";
    const Spread scores(results, &GameResult::score);
    for (const int percent : {0, 10, 50, 75, 90, 100})
        line += fmt::format(" {:>7}", scores.Percentile(percent));
    // A win has scored the first star at least.
    const double twoStars = scores.PercentReaching(level.star_point_2);
    const double threeStars = scores.PercentReaching(level.star_point_3);
    // A win with three stars is in both percentages and so adds two to the one star that each win
    // has. If 60 percent reach two stars and 25 percent three, the mean is 1 + 0.85 = 1.85.
    const double meanStars = scores.IsEmpty() ? 0 : 1 + (twoStars + threeStars) / 100;
    return line + fmt::format(" | {:>5.0f} {:>5.0f} | {:>5.2f}\n", twoStars, threeStars, meanStars);
}

}  // namespace

std::string SummaryLine(Results results, double cpuSeconds) {
    using enum GameResult::Outcome;
    // Unplayed gets no field of its own, so the counts can add up to less than the number of
    // games.
    const auto count = [&](auto outcome) {
        return std::ranges::count(results, outcome, &GameResult::outcome);
    };
    std::int64_t moves = 0;
    double gameSeconds = 0;
    for (const GameResult& result : results) {
        moves += result.moves;
        gameSeconds += result.gameSeconds;
    }
    // In a format string a doubled brace prints a single one, which gives the braces of the JSON
    // object.
    return fmt::format(R"({{"games": {}, "moves": {}, "cleared": {}, "failed": {}, "refused": {}, )"
                       R"("stalls": {}, "violations": {}, "game_seconds": {:.1f}, "cpu_seconds": {:.3f}}})",
                       results.size(), moves, count(Cleared), count(Failed), count(Refused), count(Stall),
                       count(Violation), gameSeconds, cpuSeconds);
}

std::string LevelReport(const Plan& plan, Results results) {
    const auto& levels = plan.Levels();
    std::vector<std::vector<GameResult>> byLevel(levels.size());
    // Has to match the way Plan::LevelOf picks a level, and relies on the results being in the
    // order of the games. With 4 levels and a first game of 3, result 0 belongs to level 3 and
    // result 1 to level 0.
    for (std::size_t i = 0; i < results.size(); ++i)
        byLevel[(plan.options.first + i) % levels.size()].push_back(results[i]);

    // The columns are aligned by hand with the widths in LevelLine, so the two have to change
    // together.
    std::string report =
        "                        | % lost to               | moves left  | score of a win"
        "                                  | % of wins   | stars\n"
        "level moves games % won | moves whale stuck score | p10 p50 p90 |     min     p10"
        "     p50     p75     p90     max |   2+*    3* | a win\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // An empty entry is a record that could not be read; it has no id or star points to print.
        if (levels[i] && !byLevel[i].empty()) report += LevelLine(*levels[i], byLevel[i]);
    }
    return report;
}

}  // namespace glacet::soak
