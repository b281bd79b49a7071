/// A level as the game-data reply lists it, with its numbers parsed. The game reads `LevelData` instead.
#pragma once

#include <cstdint>
#include <string>

namespace glacet {

class JsonMap;

struct Game {
    std::int64_t Gid = 0;
    std::int64_t GameLevel = 0;
    std::int64_t AreaId = 0;
    std::int64_t Name = 0;
    std::int64_t LobbyScriptId = 0;
    std::int64_t CharacterId = 0;
    std::string BgSrc;
    std::int64_t Balls = 0;
    std::int64_t Mission = 0;
    std::string MissionParam;
    std::string CollectParam;
    std::int64_t BombTurn = 0;
    std::int64_t ColorCount = 0;
    std::string Colors;
    std::int64_t StarPoint1 = 0;
    std::int64_t StarPoint2 = 0;
    std::int64_t StarPoint3 = 0;
    std::int64_t StarReward1 = 0;
    std::int64_t StarReward2 = 0;
    std::int64_t StarReward3 = 0;
    std::int64_t Checked = 0;
    std::int64_t MapX = 0;
    std::int64_t MapY = 0;
    std::int64_t BgmBid = 0;
    std::string MapData;

    void MapJson(JsonMap& map);
};

}  // namespace glacet
