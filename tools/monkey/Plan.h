/// What a run of the random player covers. A seed's run depends on nothing but the plan and the seed, so any
/// of them can be played again alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace glacet::monkey {

struct Plan {
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    /// Of game time, for each seed.
    double seconds = 60;
    /// The share of replies that are dropped, delayed or garbled, a third each.
    double faults = 0;
    /// "KEY=VALUE", over the app's own and those above.
    std::vector<std::string> settings;

    /// The command line of the app for one seed, from a fresh data folder.
    [[nodiscard]] std::vector<std::string> AppArguments(std::uint64_t seed,
                                                        const std::filesystem::path& dataFolder) const;
    /// What follows the program's name in the command that plays that seed again.
    [[nodiscard]] std::string ReplayArguments(std::uint64_t seed) const;
};

}  // namespace glacet::monkey
