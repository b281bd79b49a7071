/*
 * Reads a level's text line by line into a `Level`, then writes that as a JSON record whose values
 * are all strings. Settings come first; after the line `board`, what follows is rows of cells,
 * which `CellPicture::Read` decodes. `ReadLevel` adds the line number to the errors of the helpers
 * that it calls. `LayoutOf` then packs the rows into the layers of `map_data`.
 */
#include "levels/LevelPicture.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/data/ClearType.h"
#include "board/grid/Cell.h"
#include "levels/CellPicture.h"
#include "platform/core/Strings.h"

namespace glacet::levels {
namespace {

using Words = std::span<const std::string>;
using Row = std::array<CellPicture, Config::COL>;

constexpr int kLevelsPerStage = 15;
constexpr std::array kStarRewards{50, 100, 150};

// A setting that the text leaves out keeps the value given here; one that is repeated takes the
// last value, but goals add up.
struct Level {
    int number = 0;
    int moves = 0;
    int colors = 5;
    int bombTurn = 10;
    std::array<int, 3> stars{};
    std::vector<int> goals;
    int goalStar = 1;
    int bringDownTurn = 0;
    int bringDownNumber = 0;
    // Runs parallel to `collectCounts`: the count at an index belongs to the colour at the same
    // index.
    std::vector<std::string_view> collectColors;
    std::vector<int> collectCounts;
    /// Top row first; the last eight are the board.
    std::vector<Row> rows;
};

// Throws both for a missing word and for one that `ParseInt` rejects, so callers may ask for an
// index past the end.
int Number(Words words, std::size_t index) {
    const std::optional<int> number = index < words.size() ? ParseInt(words[index]) : std::nullopt;
    if (!number) throw PictureError(fmt::format(R"("{}" lacks a number)", fmt::join(words, " ")));
    return *number;
}

/// `words` starts with the kind of goal.
void ReadGoal(Words words, Level& level) {
    static const std::map<std::string, ClearType, std::less<>> kKinds{{"score", ClearType::Score},
                                                                      {"ice", ClearType::Ice},
                                                                      {"covers", ClearType::Gem},
                                                                      {"collect", ClearType::Collect},
                                                                      {"bring-down", ClearType::BringDown}};
    if (words.empty() || !kKinds.contains(words[0])) throw PictureError("there is no such goal");

    const ClearType kind = kKinds.at(words[0]);
    level.goals.push_back(static_cast<int>(kind));
    if (kind == ClearType::Score) level.goalStar = Number(words, 1);
    // In `goal bring-down 3 every 5` the number is 3 and the turn is 5. The word between them is
    // skipped unread, but must be there to keep the turn at index 3.
    if (kind == ClearType::BringDown) {
        level.bringDownNumber = Number(words, 1);
        level.bringDownTurn = Number(words, 3);
    }
    // Colours and counts alternate: `collect r 10 b 12` is read at 1 and 3. A last colour without
    // a count throws in `Number`.
    for (std::size_t i = 1; kind == ClearType::Collect && i < words.size(); i += 2) {
        const std::string_view color = words[i].size() == 1 ? ColorOfLetter(words[i][0]) : "";
        if (color.empty()) throw PictureError(fmt::format(R"("{}" is no colour)", words[i]));
        level.collectColors.push_back(color);
        level.collectCounts.push_back(Number(words, i + 1));
    }
}

// `words` must not be empty; `ReadLevel` skips blank lines before it calls this.
void ReadSetting(Words words, Level& level) {
    static const std::map<std::string, int Level::*, std::less<>> kNumbers{{"level", &Level::number},
                                                                           {"moves", &Level::moves},
                                                                           {"colors", &Level::colors},
                                                                           {"countdown", &Level::bombTurn}};

    if (kNumbers.contains(words[0])) {
        level.*kNumbers.at(words[0]) = Number(words, 1);
    } else if (words[0] == "stars") {
        level.stars = {Number(words, 1), Number(words, 2), Number(words, 3)};
    } else if (words[0] == "goal") {
        ReadGoal(words.subspan(1), level);
    } else {
        throw PictureError(fmt::format(R"(there is no setting "{}")", words[0]));
    }
}

Row ReadRow(Words words) {
    // Checked before the copy, since `Row` has a fixed size and more words would be written past
    // its end.
    if (words.size() != Config::COL) throw PictureError(fmt::format("a row needs {} cells", Config::COL));
    Row row;
    std::ranges::transform(words, row.begin(), CellPicture::Read);
    return row;
}

Level ReadLevel(std::string_view text) {
    Level level;
    bool isInPicture = false;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++lineNumber;
        // Drops a comment. Without one, `find` returns `npos` and `substr` keeps the whole line.
        const std::vector<std::string> words = SplitWords(std::string_view(line).substr(0, line.find("//")));
        if (words.empty()) continue;
        try {
            // There is no way back to the settings: after `board`, a line such as `moves 20` is
            // read as a row.
            if (isInPicture) {
                level.rows.push_back(ReadRow(words));
            } else if (words[0] == "board") {
                isInPicture = true;
            } else {
                ReadSetting(words, level);
            }
        } catch (const PictureError& error) {
            throw PictureError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    // `LayoutOf` takes the last `Config::ROW` rows, which needs at least that many. The error
    // names no line, as none is at fault.
    if (std::ssize(level.rows) < Config::ROW)
        throw PictureError(fmt::format("the board needs {} rows", Config::ROW));
    return level;
}

// Picks one member out of each cell, so that the same code writes the numbers of the ice and the
// codes of gems and obstacles. Cells are joined by commas and rows by slashes: two rows of ice
// start as `0,1,…/0,0,…`.
template <class Value>
std::string LayerOf(std::span<const Row> rows, Value CellPicture::*member) {
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        std::array<Value, Config::COL> cells;
        std::ranges::transform(row, cells.begin(), member);
        texts.push_back(fmt::to_string(fmt::join(cells, ",")));
    }
    return fmt::to_string(fmt::join(texts, "/"));
}

std::string LayoutOf(std::vector<Row> rows) {
    // Rows missing from the grid are added on top, as default cells, so that the drawn rows stay
    // at the bottom, where the board is.
    if (std::ssize(rows) < kGridRows) rows.insert(rows.begin(), kGridRows - rows.size(), Row());
    const std::vector<Row> unusedSkipLayer(1);
    // The order is ice, gems, obstacles, skip layer. Ice covers the board's rows only, gems and
    // obstacles all rows; the skip layer is a single row of zeros.
    return fmt::format("{}+{}+{}+{}", LayerOf(std::span(rows).last(Config::ROW), &CellPicture::ice),
                       LayerOf(rows, &CellPicture::gem), LayerOf(rows, &CellPicture::obstacle),
                       LayerOf(unusedSkipLayer, &CellPicture::ice));
}

}  // namespace

nlohmann::ordered_json ReadLevelPicture(std::string_view text) {
    using std::to_string;
    const Level level = ReadLevel(text);
    // Codes first, then counts, such as `A,B/10,12` for two colours. With no colours this would be
    // a lone slash, so the record gets an empty text instead.
    const std::string collect =
        fmt::format("{}/{}", fmt::join(level.collectColors, ","), fmt::join(level.collectCounts, ","));

    // The record keeps its keys in the order written here. Stages count from 1: level 15 gives (15
    // - 1) / 15 + 1 = 1, and level 16 gives 2. In `mission_param` the turn comes before the
    // number, so `goal bring-down 3 every 5` gives `1,5,3`.
    nlohmann::ordered_json record{{"gid", to_string(level.number)},
                                  {"game_level", to_string(level.number)},
                                  {"area_id", to_string((level.number - 1) / kLevelsPerStage + 1)},
                                  {"name", fmt::format("Level {}", level.number)},
                                  {"balls", to_string(level.moves)},
                                  {"mission", fmt::to_string(fmt::join(level.goals, ","))},
                                  {"mission_param", fmt::format("{},{},{}", level.goalStar,
                                                                level.bringDownTurn, level.bringDownNumber)},
                                  {"collect_param", level.collectColors.empty() ? "" : collect},
                                  {"bomb_turn", to_string(level.bombTurn)},
                                  {"color_count", to_string(level.colors)}};
    // The keys count from 1, the arrays from 0: `star_point_1` goes with a reward of 50.
    for (std::size_t star = 0; star < level.stars.size(); ++star) {
        record[fmt::format("star_point_{}", star + 1)] = to_string(level.stars[star]);
        record[fmt::format("star_reward_{}", star + 1)] = to_string(kStarRewards[star]);
    }
    record["checked"] = "1";
    record["map_data"] = LayoutOf(level.rows);
    return record;
}

}  // namespace glacet::levels
