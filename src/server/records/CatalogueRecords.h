/// The rows of the game's catalogue that are not the board's: plain data, filled from the game-data reply.
#pragma once

#include <cstdint>
#include <string>

namespace glacet {

class JsonMap;

/// A stage gate.
struct TreasureBox {
    std::int64_t Tid = 0;
    std::int64_t BoxType = 0;
    std::int64_t StarRequirement = 0;
    std::int64_t LevelRequirement = 0;
    std::int64_t KeyRequirement = 0;
    std::int64_t KeyPrice = 0;
    std::int64_t LevelZone = 0;
    std::int64_t MapX = 0;
    std::int64_t MapY = 0;
    std::int64_t RewardCoins = 0;
    std::int64_t RewardHeart = 0;
    std::int64_t Reward1Type = 0;
    std::int64_t Reward1Param = 0;
    std::int64_t Reward2Type = 0;
    std::int64_t Reward2Param = 0;
    std::int64_t KeyWaitingTime = 0;

    void MapJson(JsonMap& map);
};

/// A gate's key that stars earn.
struct Starkey {
    std::int64_t Kid = 0;
    std::int64_t Tid = 0;
    std::int64_t StarGid = 0;
    std::int64_t EndGid = 0;
    std::int64_t StarRequirement = 0;
    std::int64_t Type = 0;
    std::int64_t Amount = 0;
    std::int64_t LevelZone = 0;
    std::int64_t MapX = 0;
    std::int64_t MapY = 0;

    void MapJson(JsonMap& map);
};

/// Gems and items that are sold together; `StoreCode` is the product in the platform's store.
struct ShopPackageData {
    std::int64_t Pid = 0;
    std::int64_t ShowOrder = 0;
    std::string StoreCode;
    std::int64_t Credit = 0;
    float Price = 0;
    int Iid1 = 0;
    int Quantity1 = 0;
    int Iid2 = 0;
    int Quantity2 = 0;
    int Iid3 = 0;
    int Quantity3 = 0;

    void MapJson(JsonMap& map);
};

/// An offer of more moves for a level that is about to be lost.
struct InGameContinueData {
    int Index = 0;
    int UserTier = 0;
    int FailedCount = 0;
    int JewelPrice = 0;
    int MoveCount = 0;
    int FirstBoostItemId = 0;
    int FirstBoostItemCount = 0;
    int SecondBoostItemId = 0;
    int SecondBoostItemCount = 0;

    void MapJson(JsonMap& map);
};

}  // namespace glacet
