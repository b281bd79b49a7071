/*
 * Reads the command line into a `Plan` and `Workers`, lets the workers play the seeds, and prints
 * each finding as its run ends, then one line of JSON with the totals. An empty `finding` marks a
 * run without one; `Announce`, the summary and the exit code all go by that. The program ends with
 * 0 for no findings, 1 for findings, and 2 for bad arguments or a system error, so that a script
 * can tell them apart.
 */
#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "monkey/Workers.h"
#include "platform/storage/Json.h"
#include "soak/Plan.h"
#include "soak/Workers.h"

namespace glacet::monkey {
namespace {

constexpr int kUsageError = 2;
constexpr int kMostSeeds = 1'000'000;
// A day, in seconds of game time.
constexpr double kLongestRun = 24 * 60 * 60;
constexpr std::size_t kShownActions = 12;

void Announce(const SeedRun& run, const Plan& plan, const std::string& program) {
    fmt::print("finding in seed {}: {}\n", run.seed, run.outcome.finding);
    fmt::print("  folder: {}\n", run.folder.string());
    const auto& actions = run.outcome.lastActions;
    // Starts at most `kShownActions` before the end: of 40 actions the last 12 are shown, of 5 all
    // 5. Without the `min`, a short run would step back past the beginning.
    for (auto action = actions.end() - std::min(kShownActions, actions.size()); action != actions.end();
         ++action)
        fmt::print("  | {}\n", *action);
    for (const std::string& line : run.logTail) fmt::print("  log: {}\n", line);
    // The program's name is quoted for the shell, so that the line can be pasted as it is.
    fmt::print("  replay: {} {}\n", soak::ShellWord(program), plan.ReplayArguments(run.seed));
    // Into a pipe or a file, stdout is buffered; the flush shows a finding while other seeds still
    // play.
    std::fflush(stdout);
}

std::string SummaryLine(const Plan& plan, const std::vector<SeedRun>& runs) {
    // Counts the runs that came back, not the seeds that the plan asked for.
    Json summary{{"seeds", runs.size()}, {"first_seed", plan.firstSeed}, {"faults", plan.faults}};
    Outcome total;
    for (const SeedRun& run : runs) total.Add(run.outcome);
    const auto findings =
        std::ranges::count_if(runs, [](const SeedRun& run) { return !run.outcome.finding.empty(); });
    // Sums over all runs, with the seconds rounded to whole ones.
    summary.update({{"game_seconds", std::round(total.gameSeconds)},
                    {"cpu_seconds", std::round(soak::CpuSeconds())},
                    {"touches", total.touches},
                    {"drags", total.drags},
                    {"keys", total.keys},
                    {"bot_moves", total.botMoves},
                    {"screens", total.screens},
                    {"findings", findings}});
    return DumpJson(summary);
}

int Main(int argc, char** argv) {
    // The options write straight into these two, so one that is not given keeps the default of its
    // field.
    Plan plan;
    Workers workers;
    CLI::App app(
        "Plays the whole app at random, and reports crashes, sanitizer reports, leaks, failed commands "
        "and screens that cannot be left.");
    app.add_option("--seed", plan.firstSeed, "The first seed")->check(CLI::NonNegativeNumber);
    app.add_option("--seeds", plan.seeds, "How many seeds to play, one after the other")
        ->check(CLI::Range(1, kMostSeeds));
    app.add_option("--seconds", plan.seconds, "The game time for each seed")
        ->required()
        ->check(CLI::Range(0.0, kLongestRun));
    app.add_option("--faults", plan.faults, "The share of replies that are dropped, delayed or garbled")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--set", plan.settings, "A setting of the app, over the others")->type_name("KEY=VALUE");
    app.add_option("--jobs", workers.count, "How many seeds to play at once")->check(CLI::PositiveNumber);
    app.add_flag("--keep", workers.keepsFolders, "Keep the data folders and logs of all seeds");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` also arrives as a `ParseError`, with exit code 0. CLI11's other codes are
        // folded into 2, which keeps 1 free for findings.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }

    try {
        const std::string program = argv[0];
        // Must be set before `Run`. It holds `plan` and `program` by reference, which both outlive
        // the call.
        workers.onEnd = [&](const SeedRun& run) {
            if (!run.outcome.finding.empty()) Announce(run, plan, program);
        };
        const std::vector<SeedRun> runs = workers.Run(plan);
        fmt::print("{}\n", SummaryLine(plan, runs));
        const bool hasFindings =
            std::ranges::any_of(runs, [](const SeedRun& run) { return !run.outcome.finding.empty(); });
        return hasFindings ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::system_error& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return kUsageError;
    }
}

}  // namespace
}  // namespace glacet::monkey

int main(int argc, char** argv) {
    return glacet::monkey::Main(argc, argv);
}
