/*
 * Fills a package card from an offer and starts the purchase when its button is pressed.
 */
#include "screens/store/UiPackageSlot.h"

#include <fmt/core.h>

#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/store/Store_Popup.h"
#include "screens/store/UiPackageItem.h"

namespace glacet {

void UiPackageSlot::Configure(const Properties& properties) {
    _count_Text = properties.Ref<Text>("count_Text");
    _cost_Text = properties.Ref<Text>("cost_Text");
    _items = properties.Refs<UiPackageItem>("items");
    properties.Ref<Button>("Package_Button")->OnClick.Add(this, &UiPackageSlot::Clk_Buy);
}

void UiPackageSlot::Init(const StoreData& data) {
    // Kept as a copy because Clk_Buy needs the offer long after this call, when the caller's may
    // be gone.
    _data = data;
    _count_Text->text = WithThousands(data.count);
    _cost_Text->text = data.PriceText();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // Views beyond the offer's items are hidden: with three views and two items, the third is
        // switched off.
        const bool isUsed = index < data.packageItems.size();
        _items[index]->Object().SetActive(isUsed);
        if (isUsed) _items[index]->Init(data.packageItems[index].lid, data.packageItems[index].cnt);
    }
}

void UiPackageSlot::Clk_Buy() const {
    // The empty callback means that the card does not react to the verdict.
    Store_Popup::BuyItem(_data.storeId, _data.lid, {}, true);
}

}  // namespace glacet
