/*
 * Ties the offer catalogue's records to their JSON keys, and offers a short way to its item table.
 * The records nest: a reply holds the monetization part, that holds the items, and each item has
 * its conditions, info and rewards. Whether nulls are kept is set record by record, so a new
 * record has to make its own choice.
 */
#include "ads/offers/AdRecords.h"

#include "platform/storage/JsonMap.h"

namespace glacet::OmbrixAds::Data {

void Content::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("item_id", ItemId)("item_type", ItemType)("quantity", Quantity);
}

void Reward::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("item_id", ItemId)("item_type", ItemType)("quantity", Quantity);
    // A reward has the same three keys as its content, plus the content itself and a key.
    map("content", Content)("reward_key", RewardKey);
}

void Conditions::MapJson(JsonMap& map) {
    map("clear", Clear)("fail", Fail)("payer", Payer)("play", Play);
    map("time_remain", TimeRemain)("time_total", TimeTotal);
}

void Info::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("active", Active)("id", Id);
    map("id_aos_app", IdAosApp)("id_aos_unit", IdAosUnit);
    map("id_ios_app", IdIosApp)("id_ios_unit", IdIosUnit);
    map("aos_max_adunit", IdAosMaxUnit)("ios_max_adunit", IdIosMaxUnit);
    // Header bidding registers these two units, not the similar pair above.
    map("aos_ombrix_max_adunit", IdAosUnitForOmbrixMax)("ios_ombrix_max_adunit", IdIosUnitForOmbrixMax);
    map("type_2_3_0", Type);
}

void Item::MapJson(JsonMap& map) {
    map.KeepNulls();
    map("conditions", Conditions)("info", Info)("rewards", Rewards);
}

void Monetization::MapJson(JsonMap& map) {
    map("items", Items);
}

void MediationReward::MapJson(JsonMap& map) {
    // These keys start with capitals, unlike the others here.
    map("Label", Label)("Amount", Amount);
}

void Res::MapJson(JsonMap& map) {
    map("monetization", Monetization)("rewards", Rewards)("user_id", UserId);
}

void Req::MapJson(JsonMap& map) {
    map("game", Game)("platform", Platform)("server_type", ServerType)("uid", Uid)("user_type", UserType);
}

// The pointer leads into this record, so it must not be used after the reply is destroyed or its
// items are replaced.
const ItemTable* AdsResData::Items() const {
    // The order matters, as each test guards the next: with an empty `Res` the rest is not
    // evaluated, and the result is null.
    const bool hasItems = Res && Res->Monetization && Res->Monetization->Items;
    return hasItems ? &*Res->Monetization->Items : nullptr;
}

void AdsResData::MapJson(JsonMap& map) {
    map("req", Req)("res", Res);
}

}  // namespace glacet::OmbrixAds::Data
