/*
 * Stores the item tables sorted by id and answers lookups in the catalogue. Levels are found by
 * their number written as text, items by a linear search. Continue offers are not kept in
 * `DataMgr` but passed to the injected manager, which is why their two methods can be static.
 */
#include <algorithm>

#include "platform/inject/Container.h"
#include "server/player/DataMgr.h"
#include "server/player/InGameContinueDataManager.h"

namespace glacet {
namespace {

// Stable, so items that share an id keep the order they came in, and `FindById` then gives the
// first of them.
template <class Item>
std::vector<Item> SortedById(std::vector<Item> items) {
    std::ranges::stable_sort(items, {}, &Item::Iid);
    return items;
}

// The result points into `items`, so the vector must outlive it.
template <class Item>
const Item* FindById(const std::vector<Item>& items, int iid) {
    const auto found = std::ranges::find(items, iid, &Item::Iid);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

void DataMgr::SetItemData(std::vector<Engine::ItemData> itemDatas) {
    ItemDatas = SortedById(std::move(itemDatas));
}

void DataMgr::SetInGameItem(std::vector<Engine::InGameItemData> inGameItemDatas) {
    InGameDatas = SortedById(std::move(inGameItemDatas));
}

void DataMgr::SetContinuePackageData(std::vector<InGameContinueData> list) {
    Inject<IInGameContinueDataManager>().SetData(std::move(list));
}

const LevelData* DataMgr::GetLevelData(int level) const {
    return FindIn(LevelDataDic, level);
}

const Engine::ItemData* DataMgr::GetItemData(int iid) const {
    return FindById(ItemDatas, iid);
}

const Engine::InGameItemData* DataMgr::GetInGameData(int iid) const {
    return FindById(InGameDatas, iid);
}

const std::vector<InGameContinueData>& DataMgr::InGameContinueDataList() {
    return Inject<IInGameContinueDataManager>().InGameContinueDataList();
}

int DataMgr::GetStarPoint(int level, std::int64_t score) const {
    return GetStarPoint(std::to_string(level), score);
}

int DataMgr::GetStarPoint(std::string_view level, std::int64_t score) const {
    const auto entry = LevelDataDic.find(level);
    if (entry == LevelDataDic.end()) return 0;
    const LevelData& data = entry->second;
    // Each lower bound is included: with points 100, 200 and 300, a score of 99 earns 0 stars, 100
    // earns 1, 200 earns 2 and 300 earns 3.
    if (data.star_point_1 <= score && score < data.star_point_2) return 1;
    if (data.star_point_2 <= score && score < data.star_point_3) return 2;
    return score >= data.star_point_3 ? 3 : 0;
}

}  // namespace glacet
