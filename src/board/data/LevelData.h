/// One level as the game server sends it. Most numbers are still text: `GameModel` reads them.
#pragma once

#include <string>

namespace glacet {

class JsonMap;

struct LevelData {
    void MapJson(JsonMap& map);

    std::string gid;
    std::string game_level;
    std::string area_id;
    std::string name;
    std::string lobby_script_id;
    std::string character_id;
    std::string bg_src;
    /// The moves.
    std::string balls;
    /// `ClearType` values joined by ",".
    std::string mission;
    /// The star that the score goal asks for, the turns between bring-down pieces, and their number.
    std::string mission_param;
    /// Colours and their counts, as in "G1,G3/10,20".
    std::string collect_param;
    /// Where a killer whale's countdown starts.
    std::string bomb_turn;
    std::string color_count;
    std::string colors;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    int star_reward_1 = 0;
    int star_reward_2 = 0;
    int star_reward_3 = 0;
    std::string check;
    std::string map_x;
    std::string map_y;
    std::string bgm_bid;
    /// The layout, as `MapDataParser` reads it.
    std::string map_data;
};

}  // namespace glacet
