/*
 * Reads the command line into a plan, has the workers play its games, and prints what they found.
 * Stalls and violations are printed with a command that replays the game; the level table, in fair
 * play only, and the summary line follow once all results are in. The exit status tells a run with
 * findings from one that could not start.
 */
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Log.h"
#include "soak/Plan.h"
#include "soak/Summary.h"
#include "soak/Workers.h"

namespace glacet::soak {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a bad command line from a run that found
// something.
constexpr int kUsageError = 2;
constexpr int kMostGames = 100'000'000;

bool IsFinding(const GameResult& result) {
    return result.outcome == GameResult::Outcome::Stall || result.outcome == GameResult::Outcome::Violation;
}

int Soak(const Plan& plan, int jobs, const std::string& program) {
    const auto announce = [&](int game, const PlayedGame& played) {
        fmt::print("{} in game {}, {}\n  replay: {} {}\n",
                   played.result.outcome == GameResult::Outcome::Stall ? "stall" : "violation", game,
                   played.finding, ShellWord(program), plan.ReplayArguments(game));
    };
    // The finding has to be printed here, since GameResult has no room for its text and only the
    // result is returned.
    const auto play = [&](int game) {
        const PlayedGame played = PlayGame(plan, game);
        if (IsFinding(played.result)) announce(game, played);
        return played.result;
    };

    const std::vector<GameResult> results =
        Workers{.count = jobs, .play = play, .onLoss = announce}.Run(plan.options.first, plan.options.games);
    if (plan.options.isFair) fmt::print("{}", LevelReport(plan, results));
    fmt::print("{}\n", SummaryLine(results, CpuSeconds()));
    return std::ranges::any_of(results, IsFinding) ? EXIT_FAILURE : EXIT_SUCCESS;
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--games", options.games, "How many games to play")
        ->required()
        ->check(CLI::Range(0, kMostGames));
    // With both limits, first plus games is at most 200,000,000, so the game numbers fit an int.
    app.add_option("--first", options.first, "The number of the first game")
        ->check(CLI::Range(0, kMostGames));
    app.add_option("--seed", options.seed, "The seed");
    auto* file = app.add_option("--levels", options.levelsFile,
                                "A JSON list of level records, in place of the shipped levels");
    auto* only = app.add_option("--level", options.onlyLevels, "Play only the levels with these ids");
    auto* report =
        app.add_flag("--report", options.isFair,
                     "Play without items, mischief or continues, and print the results of each level");
    // Random boards leave the plan without a list of levels. There would be nothing to filter, and
    // the report takes game numbers modulo the length of that list.
    app.add_flag("--random-boards", options.hasRandomBoards, "Draw each board at random")
        ->excludes(file, only, report);
    app.add_flag("--trace", options.isTraced, "Print every move, and the board before it");
}

int Main(int argc, char** argv) {
    Options options;
    // The standard library may answer 0 if it cannot tell the number of cores.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    CLI::App app("The bot plays the engine alone, and checks the board after every turn.");
    AddOptions(app, options);
    app.add_option("--jobs", jobs, "How many games to play at once; one for each core by default")
        ->check(CLI::PositiveNumber);

    try {
        app.parse(argc, argv);
        SetLogThreshold(options.isTraced ? LogLevel::Warning : LogLevel::Silent);
        // So that a trace reaches up to a crash.
        if (options.isTraced) std::setvbuf(stdout, nullptr, _IOLBF, 0);
        return Soak(Plan(options), jobs, argv[0]);
    } catch (const CLI::ParseError& error) {
        // CLI::ParseError is itself a runtime_error, so it has to be caught first. A request for
        // help arrives here too, with exit code 0, and counts as success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return kUsageError;
    }
}

}  // namespace
}  // namespace glacet::soak

int main(int argc, char** argv) {
    return glacet::soak::Main(argc, argv);
}
