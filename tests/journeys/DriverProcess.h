/// One run of the real `glacet-drive`, to its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace glacet {

struct DriverOutcome {
    /// -1 when a signal ended the program.
    int exitStatus = -1;
    std::vector<Json> replies;
    std::vector<std::string> log;
    /// The files that the program had mapped into its memory when it was killed.
    std::vector<std::string> mapped;
};

/// The program runs in `folder`, and its data folder is "data" in there.
DriverOutcome RunDriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& options,
                               const std::string& input);

/// The same, but the program is killed as soon as it has answered the last line. Each line is a command.
DriverOutcome KillDriverProcessAfter(const std::filesystem::path& folder, const std::string& input,
                                     const std::vector<std::string>& options = {});

/// Runs a journey of one leg, started with `options`, and checks each of its steps and the exit status.
DriverOutcome RunLeg(const std::filesystem::path& folder, std::string_view options, std::string_view script);

/// How many ends of `level` the stand-in's game server has recorded in the data folder, wins and losses.
std::int64_t RecordedEnds(const std::filesystem::path& folder, int level);

}  // namespace glacet
