/// One level's rules, in numbers. Made anew for each load, from a record that `FindLevelFault` has passed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/ClearType.h"
#include "board/data/MapModel.h"

namespace glacet {

struct LevelData;

/// One colour of a collect goal.
struct CollectGoal {
    /// As the layout spells it; the board draws another colour in its place.
    std::string color;
    int count = 0;
};

/// Nothing unless every colour of `collect_param` has a count.
std::optional<std::vector<CollectGoal>> ParseCollectGoals(std::string_view text);
/// Integers joined by ","; none for an empty text.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

struct GameModel {
    GameModel() = default;
    explicit GameModel(const LevelData& levelData);

    [[nodiscard]] bool HasMission(ClearType type) const;
    /// The star that the score goal asks for.
    [[nodiscard]] int MissionStar() const { return mission_param.empty() ? 0 : mission_param.front(); }

    int game_level = 1;
    /// The moves.
    int balls = 0;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    int star_reward_1 = 0;
    int star_reward_2 = 0;
    int star_reward_3 = 0;
    int color_count = 0;
    std::string colors;
    MapModel map_data;
    std::vector<ClearType> missions;
    std::vector<int> mission_param;
    std::vector<CollectGoal> collect_param;
    /// The colours drawn for the collect goal before the level was loaded, if any.
    std::vector<std::string> collect_colors;
    int mission_score = 0;
    /// The turns between two bring-down pieces, and how many have to arrive.
    int bringDown_turn = 0;
    int bringDown_Number = 0;
    int bomb_turn = 0;

private:
    void setMission();
};

}  // namespace glacet
