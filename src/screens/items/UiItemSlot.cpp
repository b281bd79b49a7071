/*
 * Turns the state in `ItemSlotData` into a chain of decorations and a single stream of clicks.
 * `Configure` wires the layers once; `Init` then takes the data, follows the balance and calls
 * `SetUI`, which can be repeated after each change of state. A press runs through `_deco`, the
 * outermost layer, whose result comes back to a handler here and goes out on `OnSelect`, `OnBuy`
 * or `OnUse`. Just the stream that fits the state is forwarded to `_onClick`, so a screen needs
 * one subscription.
 */
#include "screens/items/UiItemSlot.h"

#include <fmt/format.h>

#include "framework/app/CoreServices.h"
#include "framework/services/ResMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/player/DataMgr.h"

namespace glacet {

using SlotState = ItemSlotData::State;

void UiItemSlot::Configure(const Properties& properties) {
    _slotBase.item_Image = properties.Ref<Image>("item_Image");
    _lockDeco.Configure(properties);
    _selectDeco.Configure(properties);
    _buyDeco.Configure(properties);
    _plusBtnDeco.Configure(properties, this);
    _countDeco.Configure(properties);

    properties.Ref<Button>("slot_Button")->OnClick.Add(this, [this] {
        // Before `Init` there is no chain, and a press does nothing.
        if (_deco) _deco->ClkEvent();
    });
    _buyDeco.OnClickAsObservable().Subscribe(this, &UiItemSlot::OnPriceChecked);
    _selectDeco.OnClickAsObservable().Subscribe(this, &UiItemSlot::OnSelectionChanged);
    _countDeco.OnClickAsObservable().Subscribe(this, [this](bool) { OnUse.OnNext(this); });
}

void UiItemSlot::Init(std::shared_ptr<ItemSlotData> slotData) {
    // `Data` is stored first because both calls below read it.
    Data = std::move(slotData);
    SubscribeUI();
    SetUI();
}

void UiItemSlot::SubscribeUI() {
    UserData& player = CoreServices::Data()->User;
    auto& means =
        Data->buyType == ItemSlotData::BuyType::Gem ? player.GemAsObservable() : player.CoinAsObservable();
    // A second `Init` may bring a price in the other currency, so the old balance is no longer
    // followed.
    _means.Dispose();
    _means = means.Subscribe(this, [this](std::int64_t) { _buyDeco.ShowMeans(); });

    // The running total matters only to boosters selected before the level; other slots keep a
    // total of 0.
    if (Data->state != SlotState::BuyBooster) return;
    Data->rxTotalCost.Subscribe(this, [this](std::int64_t total) {
        LogInfo("UiItemSlot / SetUi / Update TotalCost: {}", total);
        _selectDeco.totalCost = _buyDeco.totalCost = total;
        _buyDeco.ShowMeans();
    });
}

void UiItemSlot::SetUI() {
    // All five are hidden, not just the old chain, because the new state may leave out layers that
    // are still visible.
    for (ItemSlotDeco* deco : std::initializer_list<ItemSlotDeco*>{&_lockDeco, &_buyDeco, &_plusBtnDeco,
                                                                   &_countDeco, &_selectDeco}) {
        deco->Hide();
    }
    // A verdict from before the redraw must not count for the new offer; the next press on the
    // price sets it again.
    _isBuyable = false;
    _buyDeco.cost = _selectDeco.cost = Data->cost;
    _buyDeco.buyType = Data->buyType;

    Image& picture = *_slotBase.item_Image;
    picture.sprite =
        Data->isBooster ? ResMgr::GetBoosterSprite(Data->Iid) : ResMgr::GetInGameItemSprite(Data->Iid);
    picture.SetEnabled(picture.sprite != nullptr);

    // Without this, each redraw would add another forwarding and one press would be reported
    // several times.
    _forwarding.Dispose();
    if (Observable<UiItemSlot*>* stream = GetObservable()) {
        _forwarding = stream->Subscribe(this, [this](UiItemSlot*) { _onClick.OnNext(this); });
    }
    _deco = &BuildChain();
    _deco->Show();
}

// `Lock` and `BuyInGameItem` have no stream, so their presses never reach the screen.
Observable<UiItemSlot*>* UiItemSlot::GetObservable() {
    switch (Data->state) {
        case SlotState::BuyBooster: return &OnSelect;
        case SlotState::BuyInGameBooster: return &OnBuy;
        case SlotState::InGameItem:
        case SlotState::InGameBooster: return &OnUse;
        default: return nullptr;
    }
}

ItemSlotDeco& UiItemSlot::BuildChain() {
    switch (Data->state) {
        // The price tag is outermost, so a press passes through it to the selection, and hiding it
        // hides the selection mark as well.
        case SlotState::BuyBooster: return _buyDeco.SetDeco(_selectDeco.SetDeco(_slotBase));
        case SlotState::BuyInGameItem: return _plusBtnDeco.SetDeco(_slotBase);
        case SlotState::BuyInGameBooster: return _buyDeco.SetDeco(_slotBase);
        case SlotState::InGameItem: return CountedChain(CoreServices::Data()->GetInGameItemCnt(Data->Iid));
        case SlotState::InGameBooster: return CountedChain(1);
        case SlotState::Lock: break;
    }
    // A booster used up in this level is locked without `isLvLock`, so it gets an empty text in
    // place of, say, "Lv.12".
    _lockDeco.lock_Text->text = Data->isLvLock ? fmt::format("Lv.{}", Data->LimitLv) : "";
    _lockDeco.isLevelLock = Data->isLvLock;
    return _lockDeco.SetDeco(_slotBase);
}

// With 3 owned the text is "x3" and the count layer takes the press. With 0 the text is empty and
// the plus button wraps the count layer, so a press still ends up on `OnUse`, and the listener
// must check the count itself.
ItemSlotDeco& UiItemSlot::CountedChain(int count) {
    _countDeco.count_Text->text = count != 0 ? fmt::format("x{}", count) : "";
    _countDeco.SetDeco(_slotBase);
    return count != 0 ? _countDeco : _plusBtnDeco.SetDeco(_countDeco);
}

// `_deco` stays the price tag even while that is hidden, so the next press still passes through it
// and can deselect. Showing it again also redraws the wrapped selection, by then off.
void UiItemSlot::OnSelectionChanged(bool isSelect) {
    if (isSelect) {
        // Hiding the price tag hides all that it wraps.
        _buyDeco.Hide();
        _selectDeco.Show();
    } else {
        _buyDeco.Show();
    }
    OnSelect.OnNext(this);
}

void UiItemSlot::OnPriceChecked(bool isBuyable) {
    // Stored before publishing, since listeners of `OnBuy` read `IsBuyable` for this very press.
    _isBuyable = isBuyable;
    OnBuy.OnNext(this);
}

}  // namespace glacet
