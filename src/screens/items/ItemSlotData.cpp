/*
 * Builds the data behind an item slot, for boosters and paid items alike. Both factories go
 * through `SlotFor`, which lets the level lock override the offer, and then add what tells the two
 * kinds apart.
 */
#include "screens/items/ItemSlotData.h"

#include "framework/app/CoreServices.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

template <class Record>
std::shared_ptr<ItemSlotData> SlotFor(const Record& record, ItemSlotData::State offer,
                                      ItemSlotData::BuyType buyType, int cost) {
    auto data = std::make_shared<ItemSlotData>();
    data->Iid = record.Iid;
    data->buyType = buyType;
    data->cost = cost;
    data->LimitLv = record.UnlockLevel;
    // Reaching the level is enough: with an unlock level of 10, a player at 9 gets `Lock` and one
    // at 10 gets the offer.
    data->isLvLock = CoreServices::Data()->User.Level() < record.UnlockLevel;
    data->state = data->isLvLock ? ItemSlotData::State::Lock : offer;
    return data;
}

}  // namespace

std::shared_ptr<ItemSlotData> ItemSlotData::OfBooster(const Engine::ItemData& booster, State offer,
                                                      BuyType buyType, int cost) {
    auto data = SlotFor(booster, offer, buyType, cost);
    data->isBooster = true;
    return data;
}

// Paid items are priced in gold, and `isBooster` keeps its default of false.
std::shared_ptr<ItemSlotData> ItemSlotData::OfItem(const Engine::InGameItemData& item) {
    auto data = SlotFor(item, State::InGameItem, BuyType::Gold, item.Price);
    data->inGameItemData = item;
    return data;
}

}  // namespace glacet
