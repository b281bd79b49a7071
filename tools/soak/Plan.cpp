/*
 * Settles which level and which seed belong to a game number. The constructor loads the catalogues
 * and fills the list of levels once; after that the const methods compute their answers from the
 * options, the list and the number alone.
 */
#include "soak/Plan.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "levels/LevelPicture.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMap.h"
#include "soak/RandomBoard.h"

namespace glacet::soak {
namespace {

/// A list of records or, as the game server sends them, an object of records.
std::vector<std::optional<LevelData>> ReadLevels(const std::filesystem::path& file) {
    // With exceptions off, malformed JSON gives a discarded value. That is not structured either,
    // so it ends in the throw below.
    const Json records = Json::parse(Files::ReadText(file).value_or(""), nullptr, false);
    if (!records.is_structured())
        throw std::runtime_error(fmt::format("{} holds no list of level records", file.string()));

    std::vector<std::optional<LevelData>> levels;
    // A record that cannot be mapped keeps its place as an empty entry, and a game that lands on
    // it is Refused.
    for (const Json& record : records) levels.push_back(TryMap<LevelData>(record));
    return levels;
}

}  // namespace

std::string ShellWord(const std::string& text) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || std::strchr("/._-", c); };
    // A single quote closes the quoted text, stands escaped, and opens it again: it's becomes
    // 'it'\''s'.
    return std::ranges::all_of(text, isPlain) ? text : "'" + ReplaceAll(text, "'", R"('\'')") + "'";
}

Plan::Plan(Options planned) : options(std::move(planned)) {
    const Runtime runtime;
    catalogues = Catalogues::Load();
    if (options.hasRandomBoards) return;

    if (options.levelsFile.empty()) {
        _levels.assign(catalogues.levels.begin(), catalogues.levels.end());
    } else {
        _levels = ReadLevels(options.levelsFile);
    }
    // An unreadable record has no id to match, so it is dropped as soon as any ids are wanted.
    std::erase_if(_levels, [&wanted = options.onlyLevels](const std::optional<LevelData>& level) {
        return !wanted.empty() && (!level || std::ranges::count(wanted, level->gid) == 0);
    });
    // LevelOf divides by the size of the list, which therefore must not be empty.
    if (_levels.empty()) throw std::runtime_error("there is no level to play");
}

// The seed is scrambled before the number is mixed in. With a plain xor, seed 1 with game 2 and
// seed 2 with game 1 would both give 3 and play alike.
std::uint64_t Plan::SeedOf(int game) const {
    return Random(Random(options.seed).Next() ^ static_cast<std::uint64_t>(game)).Next();
}

std::optional<LevelData> Plan::LevelOf(int game) const {
    if (!options.hasRandomBoards) return _levels[game % _levels.size()];

    const std::string picture = DrawRandomBoard(Random(SeedOf(game)).Fork());
    if (options.isTraced) fmt::print("{}", picture);
    return FromJson<LevelData>(levels::ReadLevelPicture(picture));
}

std::string Plan::ReplayArguments(int game) const {
    std::string arguments = fmt::format("--games 1 --first {} --seed {}", game, options.seed);
    if (options.hasRandomBoards) arguments += " --random-boards";
    if (!options.levelsFile.empty()) arguments += " --levels " + ShellWord(options.levelsFile);
    for (const std::string& level : options.onlyLevels) arguments += " --level " + ShellWord(level);
    if (options.isFair) arguments += " --report";
    return arguments;
}

}  // namespace glacet::soak
