/*
 * Lets forked workers draw game indices from one shared counter and write their results straight
 * into shared memory, so no result has to be sent back. The parent meanwhile waits in `AwaitOne`;
 * when a worker ends badly, it reads from shared memory which game was being played, records a
 * loss for it and forks a successor if games are left. The shared values must therefore exist
 * before the first fork.
 */
#include "soak/Workers.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <system_error>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glacet::soak {
namespace {

/// A game that computes for so long is going round in circles within one frame.
constexpr int kMostCpuSecondsPerGame = 60;

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Values that a process shares with those that it forks.
template <class T>
class Shared {
public:
    // A size of 0 makes `mmap` fail and so throws; `Workers::Run` therefore builds no crew for
    // zero games.
    explicit Shared(std::size_t size) {
        void* memory =
            mmap(nullptr, size * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) ThrowSystemError("cannot share memory");
        values = {static_cast<T*>(memory), size};
        std::ranges::uninitialized_value_construct(values);
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(values.data(), values.size_bytes()); }

    std::span<T> values;
};

PlayedGame LossOf(int status) {
    using enum GameResult::Outcome;
    if (!WIFSIGNALED(status)) return {{Violation}, fmt::format("exit with status {}", WEXITSTATUS(status))};
    if (WTERMSIG(status) == SIGVTALRM) return {{Stall}, "a frame does not end"};
    return {{Violation}, fmt::format("crash: {}", strsignal(WTERMSIG(status)))};
}

class Crew {
public:
    Crew(const Workers& workers, int first, int games)
        : _workers(workers), _first(first), _results(games), _playing(std::min(workers.count, games)) {}

    std::vector<GameResult> Run() && {
        for (int& playing : _playing.values) Start(playing);
        while (!_running.empty()) AwaitOne();
        return {_results.values.begin(), _results.values.end()};
    }

private:
    void Start(int& playing) {
        // What is still in the buffer would be printed by both processes.
        std::fflush(stdout);
        const pid_t worker = fork();
        if (worker < 0) ThrowSystemError("cannot start a worker");
        if (worker == 0) Work(playing);
        _running[worker] = &playing;
    }

    // `noexcept` turns an exception from `play` into an abort, which the parent counts as a crash;
    // otherwise it would unwind into the worker's copy of the caller's stack.
    [[noreturn]] void Work(int& playing) noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int index = _next.values[0]++; index < std::ssize(_results.values); index = _next.values[0]++) {
            // Noted before the game begins, so that the parent can tell which one a dead worker
            // was on.
            playing = index;
            const itimerval limit{.it_value = {.tv_sec = kMostCpuSecondsPerGame}};
            // Arming the timer anew gives each game the full time; on expiry SIGVTALRM kills the
            // worker, and `LossOf` reads that as a stall.
            setitimer(ITIMER_VIRTUAL, &limit, nullptr);
            _results.values[index] = _workers.play(_first + index);
            std::fflush(stdout);
        }
        // Not `_exit`, so that a leak checker has its say. A leak is laid to the worker's last game.
        std::exit(EXIT_SUCCESS);
    }

    void AwaitOne() {
        int status = 0;
        const pid_t worker = wait(&status);
        if (worker < 0) ThrowSystemError("cannot wait for a worker");
        const auto ended = _running.extract(worker);
        // Status 0 means that the worker found no index left, so it needs no successor.
        if (!ended || status == 0) return;

        int& playing = *ended.mapped();
        const PlayedGame loss = LossOf(status);
        // This also replaces a result already written, when the worker fails only on exit.
        _results.values[playing] = loss.result;
        _workers.onLoss(_first + playing, loss);
        if (_next.values[0] < std::ssize(_results.values)) Start(playing);
    }

    const Workers& _workers;
    int _first;
    Shared<GameResult> _results;
    /// For each worker, the index of its game.
    Shared<int> _playing;
    // The 1 is the number of values; the counter itself starts at 0.
    Shared<std::atomic<int>> _next{1};
    std::map<pid_t, int*> _running;
};

}  // namespace

std::vector<GameResult> Workers::Run(int first, int games) const {
    return games > 0 ? Crew(*this, first, games).Run() : std::vector<GameResult>();
}

double CpuSeconds() {
    std::chrono::duration<double> total{};
    for (const auto who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval time : {usage.ru_utime, usage.ru_stime})
            total += std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    }
    return total.count();
}

}  // namespace glacet::soak
