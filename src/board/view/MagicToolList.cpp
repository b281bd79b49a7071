/*
 * Makes a numbered slot for each booster record and shows its state by switching two objects that
 * it looks up in the scene by name. Slots are shared between the list, which keeps their order,
 * and a global map, which finds them by item id. Use and locking also go through the shared game
 * state, where a slot is known by its index.
 */
#include "board/view/MagicToolList.h"

#include <fmt/core.h>

#include "board/data/Config.h"
#include "board/data/GameState.h"
#include "board/data/ItemData.h"
#include "board/data/ItemDataManager.h"
#include "board/data/Shop.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/scene/Scene.h"

namespace glacet {
namespace {

// A scene may lack the slot's objects, and the slot then works without them.
void SetActive(SceneObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

std::string LockName(int idx) {
    return fmt::format("lock_{:02}", idx + 1);
}

}  // namespace

// `idx` is declared ahead of the two handles, so it is already set when their names are made from
// it: index 0 looks for `lock_01` and `buy01_btn`.
MagicToolItem::MagicToolItem(int index)
    : idx(index),
      _emptyText(Scene::Current().Find(LockName(idx))),
      _lockObj(Scene::Current().Find(fmt::format("buy{:02}_btn", idx + 1))) {
    LevelCheck();
}

void MagicToolItem::setModel(const ItemModel& model) {
    type = model.gem_type;
    SetActive(_lockObj, false);
}

void MagicToolItem::LevelCheck() {
    const bool isOpen =
        idx >= std::ssize(SHOP::ITEM_UNLOCK_LEVEL) || GLOBAL_QV->max_level >= SHOP::ITEM_UNLOCK_LEVEL[idx];
    SetActive(_emptyText, !isOpen);
    SetActive(_lockObj, isOpen);
}

void MagicToolItem::disable() const {
    GAME_STATE->MAGIC_TOOL_USD_Dic[idx] = false;
}

void MagicToolItem::usedItem() {
    if (!isAdsItem) SetActive(_lockObj, true);
}

void MagicToolItem::Lock() {
    // The mark is used up here: this call only clears it, and the next one locks the slot as
    // usual.
    if (std::exchange(isAdsItem, false)) return;

    // Reading the flag also clears it, so of several slots locked in a row only the first shows
    // its label instead of its button.
    const bool showsLabel = std::exchange(CONST_VALUE->USEITEM, false);
    SetActive(_lockObj, !showsLabel);
    SceneObject* tools = showsLabel ? Scene::Current().Find("MagicTools") : nullptr;
    if (tools) SetActive(tools->Find(LockName(idx)), true);
}

void MagicToolItem::onClick() {
    // An empty `type` means that `setModel` was never given a booster for this slot.
    if (type.empty() || GAME_STATE->MAGIC_TOOL_ON) return;
    SetActive(_lockObj, true);
    disable();
}

void MagicToolItem::SetActiveLockObj() {
    SetActive(_emptyText, true);
    SetActive(_lockObj, true);
}

void MagicToolList::Init_List(const std::vector<Engine::ItemData>& records) {
    _items.clear();
    for (const Engine::ItemData& record : records) {
        if (record.Itid != SHOP::MINI_TYPE) continue;

        // The index counts the slots made so far, not the records, so records of other types leave
        // no gap. An id of 0 still takes a place, but stays without a booster and out of the map.
        const auto slot = std::make_shared<MagicToolItem>(static_cast<int>(_items.size()));
        _items.push_back(slot);
        if (const ItemModel* model =
                record.Iid == 0 ? nullptr : ItemDataManager::getInstance().getModel(record.Iid)) {
            slot->setModel(*model);
            MagicToolEvent->item[record.Iid] = slot;
        }
    }
}

void MagicToolList::lockList() const {
    for (const auto& slot : _items) slot->disable();
}

}  // namespace glacet
