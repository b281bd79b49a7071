#include "monkey/Workers.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "common/TemporaryFolder.h"
#include "drive/Driver.h"
#include "platform/storage/Json.h"

namespace glacet::monkey {
namespace {

/// An action that takes so long on the wall clock is going round in circles, or waits for what never comes.
constexpr unsigned kMostWallSecondsPerAction = 300;
constexpr std::size_t kLogTailLines = 30;

constexpr const char* kLogFile = "log.txt";
constexpr const char* kOutcomeFile = "outcome.json";

/// The first line of a report that a sanitizer writes.
constexpr std::string_view kReportMarks[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                             "runtime error:", "AddressSanitizer:DEADLYSIGNAL"};

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void Redirect(int descriptor, const std::filesystem::path& file, int flags) {
    const int opened = open(file.c_str(), flags, 0600);
    if (opened < 0) return;
    dup2(opened, descriptor);
    close(opened);
}

/// Writes what it found beside the log. The app is gone by the time that the process exits, so that a leak
/// checker has its say.
[[noreturn]] void Work(const Plan& plan, std::uint64_t seed, const std::filesystem::path& folder) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    Redirect(STDOUT_FILENO, folder / kLogFile, O_WRONLY | O_CREAT | O_TRUNC);
    dup2(STDOUT_FILENO, STDERR_FILENO);

    std::vector<std::string> arguments = plan.AppArguments(seed, folder / "data");
    std::vector<char*> argv(arguments.size());
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
    Outcome outcome;
    const int status = RunApp(static_cast<int>(argv.size()), argv.data(), RunMode::Headless, [&](App&) {
        outcome = Play(seed, plan.seconds, [] { alarm(kMostWallSecondsPerAction); });
        alarm(0);
        if (!outcome.finding.empty()) Driver::Execute("shot " + (folder / "finding.png").string());
        return EXIT_SUCCESS;
    });
    if (status != EXIT_SUCCESS && outcome.finding.empty()) outcome.finding = "the app did not start";
    std::ofstream(folder / kOutcomeFile) << DumpJson(ToJson(outcome)) << '\n';
    std::fflush(stdout);
    // An app that did not start said why in its log, which a status other than 0 shows.
    std::exit(status);
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(std::move(line));
    return lines;
}

std::string EndOf(int status) {
    if (!WIFSIGNALED(status)) return fmt::format("exit with status {}", WEXITSTATUS(status));
    if (WTERMSIG(status) == SIGALRM)
        return fmt::format("an action has not ended in {} s on the wall clock", kMostWallSecondsPerAction);
    return fmt::format("crash: {}", strsignal(WTERMSIG(status)));
}

/// A process that did not end well is a finding, whatever it wrote.
void Judge(SeedRun& run, int status) {
    const std::vector<std::string> log = ReadLines(run.folder / kLogFile);
    try {
        const std::vector<std::string> written = ReadLines(run.folder / kOutcomeFile);
        run.outcome = OutcomeFrom(ParseJson(written.empty() ? "" : written.front()).value_or(Json()));
    } catch (const Json::exception&) {
        run.outcome.finding = "it ended before its outcome was written";
    }
    if (status == 0) return;

    const auto report = std::ranges::find_if(log, [](const std::string& line) {
        return std::ranges::any_of(
            kReportMarks, [&](std::string_view mark) { return line.find(mark) != std::string::npos; });
    });
    std::string finding = EndOf(status);
    if (report != log.end()) finding += "; " + *report;
    if (!run.outcome.finding.empty()) finding += "; " + run.outcome.finding;
    run.outcome.finding = finding;
    // A report is at its most telling at its start; anything else at the end of the log.
    const auto start = report != log.end() ? report : log.end() - std::min(kLogTailLines, log.size());
    run.logTail.assign(start, start + std::min<std::ptrdiff_t>(kLogTailLines, log.end() - start));
}

class Crew {
public:
    Crew(const Workers& workers, const Plan& plan) : _workers(workers), _plan(plan), _runs(plan.seeds) {}

    std::vector<SeedRun> Run() && {
        while (_next < std::ssize(_runs) && std::ssize(_running) < _workers.count) Start();
        while (!_running.empty()) AwaitOne();
        return std::move(_runs);
    }

private:
    void Start() {
        SeedRun& run = _runs[_next];
        run.seed = _plan.firstSeed + _next;
        run.folder = TemporaryFolder(fmt::format("glacet-monkey-{}", run.seed)).Keep();
        // What is still in the buffer would be printed by both processes.
        std::fflush(stdout);
        const pid_t worker = fork();
        if (worker < 0) ThrowSystemError("cannot start a worker");
        if (worker == 0) Work(_plan, run.seed, run.folder);
        _running[worker] = _next++;
    }

    void AwaitOne() {
        int status = 0;
        const pid_t worker = wait(&status);
        if (worker < 0) ThrowSystemError("cannot wait for a worker");
        const auto ended = _running.extract(worker);
        if (!ended) return;

        SeedRun& run = _runs[ended.mapped()];
        Judge(run, status);
        if (run.outcome.finding.empty() && !_workers.keepsFolders) {
            std::error_code ignored;
            std::filesystem::remove_all(run.folder, ignored);
        }
        if (_workers.onEnd) _workers.onEnd(run);
        if (_next < std::ssize(_runs)) Start();
    }

    const Workers& _workers;
    const Plan& _plan;
    std::vector<SeedRun> _runs;
    std::ptrdiff_t _next = 0;
    std::map<pid_t, std::ptrdiff_t> _running;
};

}  // namespace

std::vector<SeedRun> Workers::Run(const Plan& plan) const {
    return Crew(*this, plan).Run();
}

}  // namespace glacet::monkey
