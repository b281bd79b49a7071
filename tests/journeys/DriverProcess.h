/// One run of the real `glacet-drive`, to its end.
#pragma once

#include <filesystem>
#include <string>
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

}  // namespace glacet
