/// Which games a soak plays. A game depends on nothing but the plan and its own number, so any of them can be
/// played again alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/data/Catalogues.h"

namespace glacet::soak {

struct Options {
    int games = 0;
    /// The number of the first game.
    int first = 0;
    std::uint64_t seed = 1;
    /// Empty for the shipped levels.
    std::filesystem::path levelsFile;
    /// If there are any, only the levels with these ids are played.
    std::vector<std::string> onlyLevels;
    bool hasRandomBoards = false;
    /// No items, mischief or continues.
    bool isFair = false;
    bool isTraced = false;
};

/// The text as one word of a command line.
std::string ShellWord(const std::string& text);

class Plan {
public:
    /// Throws `std::runtime_error` if the levels or the catalogues cannot be read.
    explicit Plan(Options planned);

    [[nodiscard]] std::uint64_t SeedOf(int game) const;
    /// Nothing for a record that cannot be read as a level.
    [[nodiscard]] std::optional<LevelData> LevelOf(int game) const;
    /// The levels that the games go round; none with random boards.
    [[nodiscard]] const std::vector<std::optional<LevelData>>& Levels() const { return _levels; }
    /// The arguments that play this game alone.
    [[nodiscard]] std::string ReplayArguments(int game) const;

    const Options options;
    Catalogues catalogues;

private:
    std::vector<std::optional<LevelData>> _levels;
};

}  // namespace glacet::soak
