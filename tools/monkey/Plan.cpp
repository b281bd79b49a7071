#include "monkey/Plan.h"

#include <cmath>

#include <fmt/format.h>

#include "soak/Plan.h"

namespace glacet::monkey {
namespace {

constexpr int kKindsOfFault = 3;
constexpr std::uint64_t kLevels = 60;

}  // namespace

std::vector<std::string> Plan::AppArguments(std::uint64_t seed,
                                            const std::filesystem::path& dataFolder) const {
    // Half of the accounts begin further on, where more of the game is open: gates, obstacles and ads. One
    // seed in four takes the other platform's paths.
    const std::uint64_t startLevel = seed % 2 == 0 ? 1 : 1 + seed % kLevels;
    std::vector<std::string> arguments{"glacet-monkey",
                                       "--data-dir",
                                       dataFolder.string(),
                                       "--seed",
                                       std::to_string(seed),
                                       "--platform",
                                       seed % 4 == 3 ? "ios" : "android",
                                       "--set",
                                       fmt::format("standin.backend.start_level={}", startLevel)};
    for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
    if (faults <= 0) return arguments;
    // The servers spoil whole percents of their replies; the network delays what is left of the share.
    const int percent = static_cast<int>(std::floor(faults * 100 / kKindsOfFault));
    const double delayed = std::max(faults - 2 * percent / 100.0, 0.0);
    for (const std::string& setting : {fmt::format("standin.backend.drop_percent={}", percent),
                                       fmt::format("standin.backend.garble_percent={}", percent),
                                       fmt::format("standin.network.delay_share={:g}", delayed)}) {
        arguments.insert(arguments.end(), {"--set", setting});
    }
    return arguments;
}

std::string Plan::ReplayArguments(std::uint64_t seed) const {
    std::string arguments = fmt::format("--seed {} --seconds {:g}", seed, seconds);
    if (faults > 0) arguments += fmt::format(" --faults {:g}", faults);
    for (const std::string& setting : settings) arguments += " --set " + soak::ShellWord(setting);
    return arguments;
}

}  // namespace glacet::monkey
