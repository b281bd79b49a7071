/// A level's layout, cut into layers of cell texts. The last sixteen rows of the gem and obstacle layers are
/// the window that becomes the grid; the rows above it are kept back, and feed the refill column by column.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/Config.h"

namespace glacet {

using LayerRow = std::array<std::string, Config::COL>;
/// Top row first.
using Layer = std::vector<LayerRow>;
/// For each column its waiting cells; the last enters next.
using ColumnQueues = std::array<std::vector<std::string>, Config::COL>;

class MapModel {
public:
    static constexpr int kWindowRows = Config::START_ROW + Config::ROW;

    MapModel() = default;
    /// The gem and obstacle layers must have at least `kWindowRows` rows.
    MapModel(Layer iceLayer, Layer gemLayer, Layer obstacleLayer, Layer skipLayer);

    /// Its first eight rows lie under the visible board.
    [[nodiscard]] const Layer& getIceLayer() const { return _iceLayer; }
    [[nodiscard]] const Layer& getSkipLayer() const { return _skipLayer; }

    [[nodiscard]] const Layer& getAllGemLayer() const { return _allGemLayer; }
    [[nodiscard]] std::span<const LayerRow> getGemLayer() const;
    [[nodiscard]] ColumnQueues getKeepingGemLayer() const;

    [[nodiscard]] const Layer& getAllObstacleLayer() const { return _allObstacleLayer; }
    [[nodiscard]] std::span<const LayerRow> getObstacleLayer() const;
    [[nodiscard]] ColumnQueues getKeepingObstacleLayer() const;

private:
    Layer _iceLayer;
    Layer _allGemLayer;
    Layer _allObstacleLayer;
    Layer _skipLayer;
};

/// Reads `map_data`: four layers joined by "+", of rows joined by "/", of cells joined by ",".
namespace MapDataParser {
/// Nothing if the text breaks the grammar; `fault` then says how.
std::optional<MapModel> ParsingMap(std::string_view text, std::string* fault = nullptr);
std::optional<Layer> strToVector(std::string_view text, std::string* fault = nullptr);
}  // namespace MapDataParser

/// One cell of the gem layer: `code` or `code:health:flag`, where a special gem's code may end in "_" and a
/// colour.
struct LayoutCell {
    static constexpr std::string_view kNone = "0";
    static constexpr std::string_view kRandom = "R";

    /// Nothing if the health is no number.
    static std::optional<LayoutCell> Parse(std::string_view text);

    /// Without a special gem's colour.
    std::string code = std::string(kNone);
    /// Of a plain or special gem; empty where the cell names none.
    std::string color;
    int health = 0;
    bool isGoal = false;
};

}  // namespace glacet
