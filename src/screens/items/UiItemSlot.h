/// The button of a booster or a paid item. Its state picks the decorations round the picture; a screen only
/// reads the data and the two flags, and listens to one stream. Its template is `Widgets/ItemSlot`.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "screens/items/ItemSlotDeco.h"

namespace glacet {

class UiItemSlot final : public Component {
public:
    void Configure(const Properties& properties) override;

    void Init(std::shared_ptr<ItemSlotData> slotData);
    /// Draws it anew, after a change of `Data->state` or of the counts owned.
    void SetUI();

    /// A press that selected or deselected the booster, or that asks to buy or to use what is on offer.
    Observable<UiItemSlot*>& OnClickAsObservable() { return _onClick; }

    /// Of the three streams, the one that the slot's state passes on to that; null if it has none.
    [[nodiscard]] Observable<UiItemSlot*>* GetObservable();

    Subject<UiItemSlot*> OnSelect;
    Subject<UiItemSlot*> OnBuy;
    Subject<UiItemSlot*> OnUse;

    /// The last press found the price within the player's means.
    [[nodiscard]] bool IsBuyable() const { return _isBuyable; }
    [[nodiscard]] bool IsSelect() const { return _selectDeco.IsSelect(); }

    /// Null before `Init`.
    std::shared_ptr<ItemSlotData> Data;

private:
    void SubscribeUI();
    ItemSlotDeco& BuildChain();
    ItemSlotDeco& CountedChain(int count);
    void OnSelectionChanged(bool isSelect);
    void OnPriceChecked(bool isBuyable);

    ItemSlotBase _slotBase;
    LockDeco _lockDeco;
    SelectDeco _selectDeco;
    BuyDeco _buyDeco;
    PlusBtnDeco _plusBtnDeco;
    CountDeco _countDeco;
    /// The outermost decoration in use.
    ItemSlotDeco* _deco = nullptr;

    Subject<UiItemSlot*> _onClick;
    Subscription _forwarding;
    /// Follows the player's coins or gems, whichever the price is in.
    Subscription _means;
    bool _isBuyable = false;
};

}  // namespace glacet
