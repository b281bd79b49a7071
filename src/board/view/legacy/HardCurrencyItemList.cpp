/*
 * Keeps a bar of buyable items in step with their models: the count, the plus sign and the lock of
 * each slot. The list makes one item per buyable model, and each item looks up its scene objects
 * once and then writes to them on every refresh. Counts are kept in the shared models, so changing
 * one does not alter the display until the item is refreshed. The list must be initialised before
 * anything else is asked of it.
 */
#include "board/view/legacy/HardCurrencyItemList.h"

#include "board/data/HardCurrencyItemDataManager.h"
#include "board/data/Shop.h"
#include "pieces/obstacles/ObstacleObjectFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr int kPackSize = 3;
constexpr int kHammer = 2;
constexpr int kNet = 4;

void Show(SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

// Slots are found by a number of at least two digits: an `iid` of 7 looks for
// "HardCurrencyItem07". Without a slot the item still works on its model and merely shows nothing.
void HardCurrencyItem::setModel(HardCurrencyItemModel* itemModel) {
    model = itemModel;
    LogInfo("{} / {}", model->iid, model->item_name);
    SceneObject* slot =
        model->isBuyable ? Scene::Current().Find(fmt::format("HardCurrencyItem{:02}", model->iid)) : nullptr;
    if (!slot) return;

    _lockClip = slot->Find("Lock");
    _countText = slot->Find("Count");
    _plusSign = slot->Find("Plus");
    _numBg = slot->Find("CountBackground");
}

void HardCurrencyItem::updateCount() {
    // The cut is written back to the model, not just shown: a count of 5 becomes 3 for good.
    model->count = std::min(model->count, kPackSize);
    // Zero and anything below it count as empty, so a count of -1 also shows the plus sign.
    Show(_plusSign, model->count <= 0);
    Show(_numBg, model->count > 0);
    Show(_countText, model->count > 0);
    if (auto* label = _countText ? _countText->GetComponent<Text>() : nullptr)
        label->text = std::to_string(model->count);
}

void HardCurrencyItem::Lock() {
    disable();
    SetLocked(true);
}

void HardCurrencyItem::unlock() {
    SetLocked(false);
}

void HardCurrencyItem::SetLocked(bool isLocked) {
    isRock = isLocked;
    Show(_lockClip, isLocked);
    updateCount();
}

void HardCurrencyItemList::initList(const ObstacleObjectFactory* obFactory) {
    _obFactory = obFactory;
    for (HardCurrencyItemModel& model : HardCurrencyItemDataManager::getInstance().getWholeModels()) {
        // The item keeps the model's address, so the models must not move or go away while the
        // list is in use.
        if (model.isBuyable) _items.emplace_back().setModel(&model);
    }
}

void HardCurrencyItemList::checkTurn() {
    for (HardCurrencyItem& item : _items) {
        if (item.model->type == SHOP::INGAME_NET && !_obFactory->hasObstacles()) item.Lock();
    }
    useableList();
}

void HardCurrencyItemList::disableList() {
    for (HardCurrencyItem& item : _items) item.disable();
}

void HardCurrencyItemList::useableList() {
    for (HardCurrencyItem& item : _items) item.useable();
}

// Maps item numbers to places in the list: 2 gives the third slot, 4 the second and any other
// number the first. This relies on the order of the buyable models, and `at` throws if the list is
// too short.
HardCurrencyItem& HardCurrencyItemList::SlotOf(int idx) {
    if (idx == kHammer) return _items.at(2);
    return _items.at(idx == kNet ? 1 : 0);
}

bool HardCurrencyItemList::checkisUse(int idx) {
    LogInfo("_idx {}", idx);
    LogInfo("InGameItem Type: {}", SlotOf(idx).model->item_name);
    return SlotOf(idx).isRock;
}

void HardCurrencyItemList::useItme(int idx) {
    --SlotOf(idx).model->count;
}

void HardCurrencyItemList::buyItemForMobile(int idx) {
    SlotOf(idx).model->count += kPackSize;
}

}  // namespace glacet
