#include "server/records/CatalogueRecords.h"

#include "server/protocol/Converters.h"

namespace glacet {
namespace {

constexpr ParseStringConverter kLong;
constexpr ParseStrToInt kInt;
constexpr ParseStrToFloat kFloat;

}  // namespace

void TreasureBox::MapJson(JsonMap& map) {
    map("tid", Tid, kLong);
    map("box_type", BoxType, kLong);
    map("star_requirement", StarRequirement, kLong);
    map("level_requirement", LevelRequirement, kLong);
    map("key_requirement", KeyRequirement, kLong);
    map("key_price", KeyPrice, kLong);
    map("level_zone", LevelZone, kLong);
    map("map_x", MapX, kLong);
    map("map_y", MapY, kLong);
    map("reward_coins", RewardCoins, kLong);
    map("reward_heart", RewardHeart, kLong);
    map("reward1_type", Reward1Type, kLong);
    map("reward1_param", Reward1Param, kLong);
    map("reward2_type", Reward2Type, kLong);
    map("reward2_param", Reward2Param, kLong);
    map("key_waiting_time", KeyWaitingTime, kLong);
}

void Starkey::MapJson(JsonMap& map) {
    map("kid", Kid, kLong);
    map("tid", Tid, kLong);
    map("star_gid", StarGid, kLong);
    map("end_gid", EndGid, kLong);
    map("star_requirement", StarRequirement, kLong);
    map("type", Type, kLong);
    map("amount", Amount, kLong);
    map("level_zone", LevelZone, kLong);
    map("map_x", MapX, kLong);
    map("map_y", MapY, kLong);
}

void ShopPackageData::MapJson(JsonMap& map) {
    map("pid", Pid, kLong);
    map("show_order", ShowOrder, kLong);
    map("store_code", StoreCode);
    map("credit", Credit, kLong);
    map("price", Price, kFloat);
    map("iid_1", Iid1, kInt);
    map("quantity_1", Quantity1, kInt);
    map("iid_2", Iid2, kInt);
    map("quantity_2", Quantity2, kInt);
    map("iid_3", Iid3, kInt);
    map("quantity_3", Quantity3, kInt);
}

void InGameContinueData::MapJson(JsonMap& map) {
    map("idx", Index, kInt);
    map("tier", UserTier, kInt);
    map("failure_tier", FailedCount, kInt);
    map("price", JewelPrice, kInt);
    map("move", MoveCount, kInt);
    map("iid_1", FirstBoostItemId, kInt);
    map("quantity_1", FirstBoostItemCount, kInt);
    map("iid_2", SecondBoostItemId, kInt);
    map("quantity_2", SecondBoostItemCount, kInt);
}

}  // namespace glacet
