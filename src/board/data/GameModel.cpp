/*
 * Turns a level record's texts into numbers, lists and goals. A text that does not parse falls
 * back to a default instead of failing the load.
 */
#include "board/data/GameModel.h"

#include <algorithm>

#include "board/data/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace glacet {

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece voids the whole list. Skipping it would shift the later numbers, and
        // `mission_param` is read by position.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// "a,b/5,7" gives a 5 and b 7. "a,b/5" and "a,b" give nothing, as a colour lacks its count; a
// spare count is ignored.
std::optional<std::vector<CollectGoal>> ParseCollectGoals(std::string_view text) {
    std::vector<CollectGoal> goals;
    if (text.empty()) return goals;

    const std::vector<std::string> halves = Split(text, '/');
    const std::vector<std::string> colors = Split(halves[0], ',');
    const auto counts = halves.size() > 1 ? ParseIntList(halves[1]) : std::nullopt;
    if (!counts || counts->size() < colors.size()) return std::nullopt;

    goals.reserve(colors.size());
    // The size before the push is the index of this colour's count.
    for (const std::string& color : colors) goals.push_back({color, (*counts)[goals.size()]});
    return goals;
}

GameModel::GameModel(const LevelData& levelData)
    : game_level(ParseInt(levelData.game_level).value_or(1)),
      balls(ParseInt(levelData.balls).value_or(0)),
      star_point_1(levelData.star_point_1),
      star_point_2(levelData.star_point_2),
      star_point_3(levelData.star_point_3),
      star_reward_1(levelData.star_reward_1),
      star_reward_2(levelData.star_reward_2),
      star_reward_3(levelData.star_reward_3),
      color_count(ParseInt(levelData.color_count).value_or(0)),
      colors(levelData.colors),
      map_data(MapDataParser::ParsingMap(levelData.map_data).value_or(MapModel())),
      mission_param(ParseIntList(levelData.mission_param).value_or(std::vector<int>())),
      collect_param(ParseCollectGoals(levelData.collect_param).value_or(std::vector<CollectGoal>())),
      bomb_turn(ParseInt(levelData.bomb_turn).value_or(0)) {
    LogInfo("GameModel / GameModel() / LoadLevel: {}", game_level);
    for (const int mission : ParseIntList(levelData.mission).value_or(std::vector<int>())) {
        missions.push_back(static_cast<ClearType>(mission));
    }
    // Has to follow the initialisers, since it reads the star points and `mission_param`.
    setMission();
}

bool GameModel::HasMission(ClearType type) const {
    return std::ranges::find(missions, type) != missions.end();
}

void GameModel::setMission() {
    const std::array starPoints{star_point_1, star_point_2, star_point_3};
    // Stars count from 1: star 2 takes `star_point_2`. Outside 1 to 3 the score goal stays 0.
    if (MissionStar() >= 1 && MissionStar() <= std::ssize(starPoints))
        mission_score = starPoints[MissionStar() - 1];

    // For "1,5,3" the turn is 5 and the number 3; a shorter list leaves both at 0.
    if (mission_param.size() > 2) {
        bringDown_turn = mission_param[1];
        bringDown_Number = mission_param[2];
    }
}

}  // namespace glacet
