#include "board/data/LevelCheck.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "board/data/BlockData.h"
#include "board/data/GameModel.h"
#include "board/data/GemDataManager.h"
#include "board/data/GemType.h"
#include "board/data/LevelData.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

using namespace GEM_TYPE;
using Fault = std::optional<std::string>;

/// Far beyond any real level, and low enough for no score or sum of healths to overflow.
constexpr int kLargestAmount = 100'000;
constexpr int kMostColors = kDrawableColors.size();
/// In one colour every gem that falls in stands in a run, so a cascade never ends. Two are enough: a
/// cascade that runs long has its new gems avoid runs.
constexpr int kFewestColors = 2;

constexpr std::array kSpecialGems{VERTICAL_BOMB,
                                  HORIZONTAL_BOMB,
                                  CRUCIFY_BOMB,
                                  WILDCARD,
                                  COMBINE_WILDCARD,
                                  COMBINE_CROSS,
                                  COMBINE_WILD_CROSS,
                                  COMBINE_WILD_HORIZONTAL,
                                  COMBINE_WILD_VERTICAL,
                                  COMBINE_HORIZONTAL_VERTICAL,
                                  COMBINE_CROSS_HORIZONTAL_VERTICAL};
constexpr std::array kLayoutOnlySpecialGems{COMBINE_HORIZONTAL_BOMB, COMBINE_VERTICAL_BOMB};

bool Contains(const auto& codes, std::string_view code) {
    return std::ranges::find(codes, code) != codes.end();
}

bool IsAmount(std::optional<int> number) {
    return number && *number >= 0 && *number <= kLargestAmount;
}

bool IsInCatalogue(std::string_view code) {
    return GemDataManager::getInstance().Has(code);
}

/// The codes of the gem layer that make a piece, beside the colours and the special gems. A code of
/// another family (an obstacle, an ice layer, a booster) has no drawing of its own there.
bool IsGemLayerPiece(std::string_view code) {
    return IsSkip(code) || code == BRING_DOWN || code == OBSTACLE_COLOR;
}

Fault CheckFields(const LevelData& level) {
    const auto wrong = [](std::string_view field, std::string_view text, std::string_view expected) {
        return fmt::format(R"({} is "{}", not {})", field, text, expected);
    };
    if (!ParseInt(level.game_level)) return wrong("game_level", level.game_level, "a number");
    if (!IsAmount(ParseInt(level.balls))) return wrong("balls", level.balls, "a number of moves");
    if (!ParseInt(level.bomb_turn)) return wrong("bomb_turn", level.bomb_turn, "a number");
    if (!ParseIntList(level.mission)) return wrong("mission", level.mission, "a list of numbers");

    const auto parameters = ParseIntList(level.mission_param);
    if (!parameters || !std::ranges::all_of(*parameters, IsAmount)) {
        return wrong("mission_param", level.mission_param, "a list of numbers");
    }
    const std::optional<int> colorCount = ParseInt(level.color_count);
    if (!colorCount || *colorCount > kMostColors) {
        return wrong("color_count", level.color_count, fmt::format("a number up to {}", kMostColors));
    }
    const auto collect = ParseCollectGoals(level.collect_param);
    if (!collect || std::ssize(*collect) > kMostColors) {
        return wrong("collect_param", level.collect_param,
                     fmt::format("up to {} colours with a count for each", kMostColors));
    }
    return std::nullopt;
}

using HasPiece = std::function<bool(std::string_view)>;

/// What a piece brings onto the board in play beside itself.
struct Offspring {
    std::string_view parent;
    std::string_view child;
};
constexpr std::array kOffspring{Offspring{OBSTACLE_SEWER, OBSTACLE_WASTE_WATER}};

/// Play can bring these about on any board: the colours that it draws, the special gems that matches and
/// merges make, the chicks of a bring-down goal, the boosters' tools, and what the catalogue's pieces bring.
Fault FindMissingPiece(const HasPiece& has) {
    const auto check = [&](const auto& codes) -> Fault {
        const auto missing = std::ranges::find_if_not(codes, has);
        return missing == codes.end() ? Fault() : fmt::format(R"(the piece catalogue lacks "{}")", *missing);
    };
    if (Fault fault = check(kDrawableColors)) return fault;
    if (Fault fault = check(kSpecialGems)) return fault;
    if (Fault fault = check(kBoosters)) return fault;
    if (Fault fault = check(std::array{BRING_DOWN})) return fault;
    for (const Offspring& offspring : kOffspring) {
        if (has(offspring.parent) && !has(offspring.child)) {
            return fmt::format(R"(the piece catalogue lacks "{}", which "{}" brings)", offspring.child,
                               offspring.parent);
        }
    }
    return std::nullopt;
}

bool IsGemCell(const std::string& text) {
    const std::optional<LayoutCell> cell = LayoutCell::Parse(text);
    if (!cell || cell->health > kLargestAmount) return false;
    if (cell->code == LayoutCell::kNone || cell->code == LayoutCell::kRandom) return true;

    if (!cell->color.empty() && cell->color != NORMAL_ORANGE && !Contains(kDrawableColors, cell->color))
        return false;
    if (IsColor(cell->code)) return true;
    if (IsSpecial(cell->code)) {
        if (!Contains(kSpecialGems, cell->code) && !Contains(kLayoutOnlySpecialGems, cell->code))
            return false;
    } else if (!IsGemLayerPiece(cell->code)) {
        return false;
    }
    return IsInCatalogue(cell->code);
}

bool IsObstacleCell(const std::string& text) {
    return !IsObstacle(text) || IsInCatalogue(text);
}

bool IsIceCell(const std::string& text) {
    return IsAmount(ParseInt(text));
}

Fault CheckLayer(std::string_view name, std::span<const LayerRow> layer,
                 bool (*isValid)(const std::string&)) {
    for (std::size_t row = 0; row < layer.size(); ++row) {
        const auto bad = std::ranges::find_if_not(layer[row], isValid);
        if (bad == layer[row].end()) continue;
        return fmt::format(R"(map_data: the {} layer cannot hold "{}" at row {}, column {})", name, *bad, row,
                           bad - layer[row].begin());
    }
    return std::nullopt;
}

/// The palette is at least as large as each of the count, the collect list and the layout's own colours.
Fault CheckPalette(const LevelData& level, const MapModel& map) {
    std::set<std::string> colors;
    for (const LayerRow& row : map.getGemLayer()) {
        for (const std::string& text : row) {
            const std::string color = LayoutCell::Parse(text)->color;
            if (!color.empty()) colors.emplace(color == NORMAL_ORANGE ? NORMAL_PINK : color);
        }
    }
    const int paletteSize = std::max({*ParseInt(level.color_count), static_cast<int>(colors.size()),
                                      static_cast<int>(ParseCollectGoals(level.collect_param)->size())});
    if (paletteSize >= kFewestColors) return std::nullopt;
    return fmt::format(R"(color_count is "{}", too few for the board ever to come to rest)",
                       level.color_count);
}

}  // namespace

std::optional<std::string> FindLevelFault(const LevelData& level) {
    if (Fault fault = CheckFields(level)) return fault;
    if (Fault fault = FindMissingPiece(IsInCatalogue)) return fault;

    std::string grammarFault;
    const std::optional<MapModel> map = MapDataParser::ParsingMap(level.map_data, &grammarFault);
    if (!map) return "map_data: " + grammarFault;

    if (Fault fault = CheckLayer("ice", std::span(map->getIceLayer()).first(Config::ROW), IsIceCell))
        return fault;
    if (Fault fault = CheckLayer("gem", map->getAllGemLayer(), IsGemCell)) return fault;
    if (Fault fault = CheckLayer("obstacle", map->getAllObstacleLayer(), IsObstacleCell)) return fault;
    return CheckPalette(level, *map);
}

std::optional<std::string> FindCatalogueFault(std::span<const BlockData> pieces) {
    // As the catalogue of models takes them: a record that cannot be read is left out.
    std::set<std::string, std::less<>> codes;
    for (const BlockData& piece : pieces) {
        if (GemModel::From(piece)) codes.insert(piece.gem_type);
    }
    return FindMissingPiece([&](std::string_view code) { return codes.contains(code); });
}

}  // namespace glacet
