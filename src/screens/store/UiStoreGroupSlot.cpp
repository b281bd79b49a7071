/*
 * Lays out one line of the store, either as a package card or as one or two ordinary offers.
 */
#include "screens/store/UiStoreGroupSlot.h"

#include "platform/scene/Properties.h"
#include "screens/store/UiPackageSlot.h"
#include "screens/store/UiStoreSlot.h"

namespace glacet {

void UiStoreGroupSlot::Configure(const Properties& properties) {
    _singleSlotGo = properties.Object("singleSlotGo");
    _packageSlot = properties.Ref<UiPackageSlot>("packageSlotGo");
    _uiStoreSlot_1 = properties.Ref<UiStoreSlot>("uiStoreSlot_1");
    _uiStoreSlot_2 = properties.Ref<UiStoreSlot>("uiStoreSlot_2");
}

void UiStoreGroupSlot::Init(Store_Popup* storePopup, const StoreData& slot1Data,
                            const std::optional<StoreData>& slot2Data) {
    const bool isPackage = slot1Data.fieldType == StoreData::FieldType::Package;
    // Both halves are set each time, so a cell that showed the other kind of line changes over
    // fully.
    _packageSlot->Object().SetActive(isPackage);
    _singleSlotGo->SetActive(!isPackage);
    if (isPackage) return _packageSlot->Init(slot1Data);

    _uiStoreSlot_1->Init(storePopup, slot1Data);
    // An odd last offer stands alone, so the second slot is hidden rather than left with earlier
    // contents.
    _uiStoreSlot_2->Object().SetActive(slot2Data.has_value());
    if (slot2Data) _uiStoreSlot_2->Init(storePopup, *slot2Data);
}

}  // namespace glacet
