/*
 * Builds the store's models from server records and sorts them into lists by item type. One deque
 * owns the models, while the id map and the lists only point into it. `storeSetting` links an item
 * to the shared `SHOP` switches when some of it is left.
 */
#include "board/data/ItemDataManager.h"

#include "board/data/ItemData.h"
#include "board/data/Shop.h"

namespace glacet {
namespace {
RuntimeLocal<ItemDataManager> itemCatalogue;
}

ItemModel::ItemModel(const Engine::ItemData& data)
    : iid(data.Iid),
      itid(data.Itid),
      unlock_star_point(data.UnlockStarPoint),
      unlock_level(data.UnlockLevel),
      item_name(data.ItemName),
      gem_type(data.GemType),
      icon_id(data.IconId),
      valid_day(data.ValidDay),
      price(data.Price),
      onSale(data.Onsale == 1) {}

ItemDataManager& ItemDataManager::getInstance() {
    return *itemCatalogue;
}

// Pointers handed out before this call dangle after it, so callers must look their items up again.
void ItemDataManager::LoadData(const std::vector<Engine::ItemData>& records) {
    *this = {};
    for (const Engine::ItemData& record : records) {
        ItemModel& model = _models.emplace_back(record);
        _modelsDic[model.iid] = &model;
        Shelve(model);
    }
}

// An item whose type matches no branch joins no list and is found only by its id.
void ItemDataManager::Shelve(ItemModel& model) {
    const std::string iid = std::to_string(model.iid);
    if (model.itid == SHOP::SHOP_TYPE) {
        _shopModels.push_back(&model);
        storeSetting(iid, model.leftTime, model);
    } else if (model.itid == SHOP::MINI_TYPE) {
        _miniShopModels.push_back(&model);
        storeSetting(iid, model.leftCount, model);
    } else if (model.itid == SHOP::LIFE_TYPE) {
        // This one life item stands in both the shop list and the heart list.
        if (iid == SHOP::MORE_ENERGY) _shopModels.push_back(&model);
        _heartModels.push_back(&model);
        storeSetting(iid, model.leftTime, model);
    } else if (model.itid == SHOP::COIN_TYPE) {
        _coinModels.push_back(&model);
    }
}

void ItemDataManager::storeSetting(std::string_view iid, int left, ItemModel& model) {
    // A zero or negative amount changes nothing: it neither makes the item buyable again nor turns
    // a switch off.
    if (left <= 0) return;
    model.is_buyable = false;

    if (iid == SHOP::MORE_ENERGY) SHOP->MORE_ENERGY_ON = true;
    if (iid == SHOP::INFINITE_ENERGY) SHOP->INFINITE_ENERGY_ON = true;
    if (iid == SHOP::EXTRA_TURN) SHOP->EXTRA_TURN_ON = true;
    if (iid == SHOP::EXTRA_SLOT) SHOP->EXTRA_SLOT_ON = true;
    if (iid == SHOP::ONEDAY_ENERGY) {
        SHOP->ONEDAY_ENERGY_ON = true;
        SHOP->ONEDAY_LIFE_LEFT = left;
    }
}

const ItemModel* ItemDataManager::getModel(int iid) const {
    const auto found = _modelsDic.find(iid);
    return found == _modelsDic.end() ? nullptr : found->second;
}

}  // namespace glacet
