/// Plays each seed in a forked process of its own and from a fresh data folder, so that a crash, a
/// sanitizer's report or a leak is laid to its seed and costs no other seed its result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "monkey/Monkey.h"
#include "monkey/Plan.h"

namespace glacet::monkey {

struct SeedRun {
    std::uint64_t seed = 0;
    Outcome outcome;
    /// Holds the app's data folder, `data/`, and its log, `log.txt`.
    std::filesystem::path folder;
    /// The end of the log, when the process did not end well.
    std::vector<std::string> logTail;
};

struct Workers {
    int count = 1;
    /// Keeps the folders of the seeds that found nothing, too.
    bool keepsFolders = false;
    /// Runs in the caller's process as each seed ends, in the order that they end.
    std::function<void(const SeedRun& run)> onEnd;

    /// In the order of the seeds. Throws `std::system_error` if the system has no process, folder or memory
    /// to give.
    [[nodiscard]] std::vector<SeedRun> Run(const Plan& plan) const;
};

}  // namespace glacet::monkey
