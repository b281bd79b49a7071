/// What the game server tells of a player: plain data, filled from the replies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/protocol/DateTimeOffset.h"

namespace glacet {

/// The player, or one of their friends.
struct Member {
    std::int64_t Mid = 0;
    std::string Uid;
    int GameLevel = 0;
    std::int64_t StarPoint = 0;
    DateTimeOffset Wdate;
    std::int64_t Coin = 0;
    std::int64_t Life = 0;
    std::int64_t MaxLife = 0;
    std::int64_t Credit = 0;
    std::int64_t FbCredit = 0;
    std::string FbFname;
    std::string FbName;
    std::string FbImgsrc;
    std::int64_t TotalSpend = 0;
    std::int64_t TotalPlay = 0;
    std::int64_t NeighborCount = 0;
    DateTimeOffset LifeRewardDate;
    std::int64_t StartUnixTime = 0;
    std::int64_t LevelZone = 0;
    std::int64_t SoundStat = 0;
    std::int64_t Lang = 0;
    std::int64_t LifeProcessTime = 0;
    std::int64_t UnixLifeRewardDate = 0;
    int Sendable = 0;
    int waiting = 0;

    void MapJson(JsonMap& map);
};

/// A level that has been played.
struct GameHistory {
    std::int64_t Hid = 0;
    std::int64_t Mid = 0;
    std::int64_t Gid = 0;
    std::int64_t BestScore = 0;
    int StarPoint = 0;
    DateTimeOffset Wdate;
    std::int64_t TryCount = 0;

    void MapJson(JsonMap& map);
};

/// An in-game item that the player owns.
struct IngameHistory {
    std::int64_t Iid = 0;
    std::int64_t LeftCount = 0;
    DateTimeOffset ExpireDate;
    std::int64_t ExpireTime = 0;

    void MapJson(JsonMap& map);
};

/// A stage gate that has been opened.
struct TboxOpenHistory {
    std::int64_t Hid = 0;
    std::int64_t Mid = 0;
    std::int64_t TargetBox = 0;
    DateTimeOffset Wdate;

    void MapJson(JsonMap& map);
};

/// A row of a level's ranking among friends.
struct UserRank {
    std::int64_t BestScore = 0;
    std::string Uid;
    std::int64_t Gid = 0;
    std::int64_t StarPoint = 0;

    void MapJson(JsonMap& map);
};

/// An entry of the message centre.
struct Message {
    std::string senduid;
    std::string recvuid;
    std::string type;
    std::string fb_name;
    std::string fb_fname;
    std::string fb_imgsrc;
    std::optional<std::string> target_box;

    void MapJson(JsonMap& map);
};

/// Records by their ids as decimal text.
template <class T>
using IdTable = std::map<std::string, T, std::less<>>;

/// A pointer to the table's record of that id, or null.
template <class Table>
auto* FindIn(Table& table, std::int64_t id) {
    const auto entry = table.find(std::to_string(id));
    return entry == table.end() ? nullptr : &entry->second;
}

/// By stage: who sent each of its keys.
using KeySenders = IdTable<std::vector<std::string>>;

}  // namespace glacet
