/*
 * Binds the JSON keys of a level to the members of `Game`. Integers pass through a shared
 * converter and texts are taken as they come.
 */
#include "server/legacy/Game.h"

#include "platform/storage/JsonMap.h"

namespace glacet {
namespace {

// Given to the integer members whose values are parsed from text.
constexpr ParseStringConverter kLong;

}  // namespace

void Game::MapJson(JsonMap& map) {
    map("gid", Gid, kLong);
    map("game_level", GameLevel, kLong);
    map("area_id", AreaId, kLong);
    // An integer like its neighbours, despite the key, so it goes through the converter too.
    map("name", Name, kLong);
    map("lobby_script_id", LobbyScriptId, kLong);
    map("character_id", CharacterId, kLong);
    map("bg_src", BgSrc);
    // The one integer that is mapped without `kLong`.
    map("balls", Balls);
    map("mission", Mission, kLong);
    map("mission_param", MissionParam);
    map("collect_param", CollectParam);
    map("bomb_turn", BombTurn, kLong);
    map("color_count", ColorCount, kLong);
    // Stays raw text, as do the mission, collect and map data; nothing here splits or checks it.
    map("colors", Colors);
    map("star_point_1", StarPoint1, kLong);
    map("star_point_2", StarPoint2, kLong);
    map("star_point_3", StarPoint3, kLong);
    map("star_reward_1", StarReward1, kLong);
    map("star_reward_2", StarReward2, kLong);
    map("star_reward_3", StarReward3, kLong);
    map("checked", Checked, kLong);
    map("map_x", MapX, kLong);
    map("map_y", MapY, kLong);
    map("bgm_bid", BgmBid, kLong);
    map("map_data", MapData);
}

}  // namespace glacet
