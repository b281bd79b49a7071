/*
 * Reads a level layout from one string into four layers, and splits the gem and obstacle layers
 * into a bottom window and the rows above it. `ParsingMap` cuts the text at "+" into layers, and
 * `strToVector` cuts those at "/" into rows and at "," into cells. Both check sizes but not what a
 * cell says; `LayoutCell::Parse` decodes one cell at a time.
 */
#include "board/data/MapModel.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/data/GemType.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

// The layer needs at least `kWindowRows` rows, which `ParsingMap` ensures for gems and obstacles.
// The span points into the model's own layer and must not outlive it.
std::span<const LayerRow> WindowOf(const Layer& layer) {
    return std::span(layer).last(MapModel::kWindowRows);
}

ColumnQueues QueuesOf(const Layer& layer) {
    ColumnQueues queues;
    // Rows are taken from the top: with three rows above the window, each queue holds three cells,
    // row 0's in front and the one next to the window at the back.
    for (const LayerRow& row : std::span(layer).first(layer.size() - MapModel::kWindowRows)) {
        for (int col = 0; col < Config::COL; ++col) queues[col].push_back(row[col]);
    }
    return queues;
}

std::nullopt_t Refuse(std::string* fault, std::string reason) {
    if (fault) *fault = std::move(reason);
    return std::nullopt;
}

}  // namespace

MapModel::MapModel(Layer iceLayer, Layer gemLayer, Layer obstacleLayer, Layer skipLayer)
    : _iceLayer(std::move(iceLayer)),
      _allGemLayer(std::move(gemLayer)),
      _allObstacleLayer(std::move(obstacleLayer)),
      _skipLayer(std::move(skipLayer)) {}

std::span<const LayerRow> MapModel::getGemLayer() const {
    return WindowOf(_allGemLayer);
}

ColumnQueues MapModel::getKeepingGemLayer() const {
    return QueuesOf(_allGemLayer);
}

std::span<const LayerRow> MapModel::getObstacleLayer() const {
    return WindowOf(_allObstacleLayer);
}

ColumnQueues MapModel::getKeepingObstacleLayer() const {
    return QueuesOf(_allObstacleLayer);
}

std::optional<Layer> MapDataParser::strToVector(std::string_view text, std::string* fault) {
    Layer layer;
    for (const std::string& row : Split(text, '/')) {
        std::vector<std::string> cells = Split(row, ',');
        if (std::ssize(cells) < Config::COL) {
            // Only finished rows are in `layer`, so its size is the zero-based index of the
            // refused row.
            return Refuse(fault, fmt::format("row {} has fewer than {} cells", layer.size(), Config::COL));
        }
        // Cells beyond `Config::COL` are dropped without a fault.
        std::move(cells.begin(), cells.begin() + Config::COL, layer.emplace_back().begin());
    }
    return layer;
}

std::optional<MapModel> MapDataParser::ParsingMap(std::string_view text, std::string* fault) {
    struct Kind {
        std::string_view name;
        int fewestRows;
    };
    static constexpr std::array<Kind, 4> kKinds{{{"ice", Config::ROW},
                                                 {"gem", MapModel::kWindowRows},
                                                 {"obstacle", MapModel::kWindowRows},
                                                 {"skip", 1}}};

    const std::vector<std::string> parts = Split(text, '+');
    std::vector<Layer> layers;
    for (const Kind& kind : kKinds) {
        // The number of layers read is also the index of the next part, so a text with two good
        // parts is refused at the obstacle layer. Parts after the fourth are ignored.
        if (layers.size() == parts.size())
            return Refuse(fault, fmt::format("there is no {} layer", kind.name));

        std::string rowFault;
        std::optional<Layer> layer = strToVector(parts[layers.size()], &rowFault);
        if (!layer) return Refuse(fault, fmt::format("in the {} layer, {}", kind.name, rowFault));
        if (std::ssize(*layer) < kind.fewestRows) {
            return Refuse(fault,
                          fmt::format("the {} layer has fewer than {} rows", kind.name, kind.fewestRows));
        }
        layers.push_back(std::move(*layer));
    }
    return MapModel(std::move(layers[0]), std::move(layers[1]), std::move(layers[2]), std::move(layers[3]));
}

std::optional<LayoutCell> LayoutCell::Parse(std::string_view text) {
    LayoutCell cell{.code = std::string(text)};
    // With fewer than two colons the whole text is the code, and health keeps its default.
    // "G1:2:1" gives code "G1", health 2 and a goal.
    if (std::ranges::count(text, ':') >= 2) {
        const std::vector<std::string> fields = Split(text, ':');
        const std::optional<int> health = ParseInt(fields[1]);
        if (!health) return std::nullopt;
        cell = {.code = fields[0], .health = *health, .isGoal = fields[2] == "1"};
    }

    if (GEM_TYPE::IsColor(cell.code)) cell.color = cell.code;
    if (GEM_TYPE::IsSpecial(cell.code)) {
        const std::vector<std::string> parts = Split(cell.code, '_');
        // "C_Wildcard_G3" has three parts and becomes code "C_Wildcard" with colour "G3";
        // "C_Wildcard" alone has two and gets no colour.
        if (parts.size() > 2) {
            cell.code = parts[0] + '_' + parts[1];
            cell.color = parts[2];
        }
    }
    return cell;
}

}  // namespace glacet
