/// A line of the store's list: one package, or one or two other offers side by side.
#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "screens/store/StoreData.h"

namespace glacet {

class Store_Popup;
class UiPackageSlot;
class UiStoreSlot;

class UiStoreGroupSlot final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(Store_Popup* storePopup, const StoreData& slot1Data, const std::optional<StoreData>& slot2Data);

private:
    SceneObject* _singleSlotGo = nullptr;
    UiPackageSlot* _packageSlot = nullptr;
    UiStoreSlot* _uiStoreSlot_1 = nullptr;
    UiStoreSlot* _uiStoreSlot_2 = nullptr;
};

}  // namespace glacet
