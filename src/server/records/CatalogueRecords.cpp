/*
 * Binds the catalogue structs to the keys of JSON objects. Each MapJson makes one map call per
 * field, giving the key, the member and, for a number, the converter that fits the member's type:
 * ParseStringConverter for std::int64_t, ParseStrToInt for int and ParseStrToFloat for float. The
 * methods keep no state and do not call one another.
 */
#include "server/records/CatalogueRecords.h"

#include "platform/storage/JsonMap.h"

namespace glacet {

void TreasureBox::MapJson(JsonMap& map) {
    map("tid", Tid, ParseStringConverter{});
    map("box_type", BoxType, ParseStringConverter{});
    map("star_requirement", StarRequirement, ParseStringConverter{});
    map("level_requirement", LevelRequirement, ParseStringConverter{});
    map("key_requirement", KeyRequirement, ParseStringConverter{});
    map("key_price", KeyPrice, ParseStringConverter{});
    map("level_zone", LevelZone, ParseStringConverter{});
    map("map_x", MapX, ParseStringConverter{});
    map("map_y", MapY, ParseStringConverter{});
    map("reward_coins", RewardCoins, ParseStringConverter{});
    map("reward_heart", RewardHeart, ParseStringConverter{});
    map("reward1_type", Reward1Type, ParseStringConverter{});
    map("reward1_param", Reward1Param, ParseStringConverter{});
    map("reward2_type", Reward2Type, ParseStringConverter{});
    map("reward2_param", Reward2Param, ParseStringConverter{});
    map("key_waiting_time", KeyWaitingTime, ParseStringConverter{});
}

void Starkey::MapJson(JsonMap& map) {
    map("kid", Kid, ParseStringConverter{});
    // The same key as in TreasureBox, bound separately for each struct.
    map("tid", Tid, ParseStringConverter{});
    map("star_gid", StarGid, ParseStringConverter{});
    map("end_gid", EndGid, ParseStringConverter{});
    map("star_requirement", StarRequirement, ParseStringConverter{});
    map("type", Type, ParseStringConverter{});
    map("amount", Amount, ParseStringConverter{});
    map("level_zone", LevelZone, ParseStringConverter{});
    map("map_x", MapX, ParseStringConverter{});
    map("map_y", MapY, ParseStringConverter{});
}

// ReceiptOutbox's OfferOf depends on two of these: it compares StoreCode with the store's product
// id, and sends Pid as the offer's id.
void ShopPackageData::MapJson(JsonMap& map) {
    map("pid", Pid, ParseStringConverter{});
    map("show_order", ShowOrder, ParseStringConverter{});
    // Text, so it is bound without a converter.
    map("store_code", StoreCode);
    map("credit", Credit, ParseStringConverter{});
    map("price", Price, ParseStrToFloat{});
    // The contents are three fixed pairs of item and quantity; a fourth would need two more
    // members and two more lines here.
    map("iid_1", Iid1, ParseStrToInt{});
    map("quantity_1", Quantity1, ParseStrToInt{});
    map("iid_2", Iid2, ParseStrToInt{});
    map("quantity_2", Quantity2, ParseStrToInt{});
    map("iid_3", Iid3, ParseStrToInt{});
    map("quantity_3", Quantity3, ParseStrToInt{});
}

void InGameContinueData::MapJson(JsonMap& map) {
    map("idx", Index, ParseStrToInt{});
    map("tier", UserTier, ParseStrToInt{});
    // Key and member differ in name here and below, so a member can be renamed freely, while the
    // key has to stay as the reply spells it.
    map("failure_tier", FailedCount, ParseStrToInt{});
    map("price", JewelPrice, ParseStrToInt{});
    map("move", MoveCount, ParseStrToInt{});
    map("iid_1", FirstBoostItemId, ParseStrToInt{});
    map("quantity_1", FirstBoostItemCount, ParseStrToInt{});
    map("iid_2", SecondBoostItemId, ParseStrToInt{});
    map("quantity_2", SecondBoostItemCount, ParseStrToInt{});
}

}  // namespace glacet
