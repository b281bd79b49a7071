/*
 * Copies paid item records into models that stay put, and finds them by code through a map of
 * pointers into that store.
 */
#include "board/data/HardCurrencyItemDataManager.h"

#include "board/data/InGameItemData.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {
RuntimeLocal<HardCurrencyItemDataManager> paidItemCatalogue;
}

HardCurrencyItemModel::HardCurrencyItemModel(const Engine::InGameItemData& data)
    : iid(data.Iid),
      unlock_level(data.UnlockLevel),
      at_obstacle(data.AtObstacle == 1),
      item_name(data.ItemName),
      type(data.Type),
      icon_id(data.IconId),
      price(data.Price),
      count(data.ParamCount),
      isBuyable(data.IsBuyable == 1) {}

HardCurrencyItemDataManager& HardCurrencyItemDataManager::getInstance() {
    return *paidItemCatalogue;
}

void HardCurrencyItemDataManager::LoadData(const std::vector<Engine::InGameItemData>& records) {
    // A deque keeps its elements in place when it grows at the end, and the pointers in `_dict`
    // rely on that. Two records of one `Type` leave two models in `_models`, with `_dict` pointing
    // to the second.
    for (const Engine::InGameItemData& record : records) _dict[record.Type] = &_models.emplace_back(record);
}

HardCurrencyItemModel* HardCurrencyItemDataManager::getModel(std::string_view code) const {
    const auto found = _dict.find(code);
    return found == _dict.end() ? nullptr : found->second;
}

}  // namespace glacet
