/*
 * Implements the layers that are chained round an item's picture, each with a mark to show and its
 * own answer to a press. Showing and hiding reach the wrapped layer first, then the layer's own
 * objects. A press enters at the outermost layer, which passes it inwards before publishing its
 * own result, except that `SelectDeco` may refuse it. Prices and running totals are plain fields
 * that the owning slot must keep current, while balances are read from the player at each check.
 */
#include "screens/items/ItemSlotDeco.h"

#include <algorithm>

#include "framework/app/CoreServices.h"
#include "framework/services/ResMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/store/Store_Popup.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

const UserData& Player() {
    return CoreServices::Data()->User;
}

void LogCoinCheck(std::string_view deco, std::int64_t cost, std::int64_t totalCost) {
    LogInfo("UiItemSlot / {} / ClkEvent() / HaveCoin: {}, NeedCoin: {}, TotalCost: {} ", deco,
            Player().Coin(), cost, totalCost);
}

}  // namespace

void ItemSlotDeco::Show() {
    // The slot hides every layer before it builds a chain, so a layer that was never wrapped round
    // anything gets here with no base.
    if (_slotBase) _slotBase->Show();
    _mark->SetActive(true);
}

void ItemSlotDeco::Hide() {
    if (_slotBase) _slotBase->Hide();
    _mark->SetActive(false);
}

void CoverDeco::Show() {
    ItemSlotDeco::Show();
    _cover_Go->SetActive(true);
}

void CoverDeco::Hide() {
    ItemSlotDeco::Hide();
    _cover_Go->SetActive(false);
}

void LockDeco::Configure(const Properties& properties) {
    _cover_Go = properties.Object("lockCover_Go");
    _mark = properties.Object("lock_Go");
    lock_Text = properties.Ref<Text>("lock_Text");
    _levelLock_Go = properties.Object("levelLock_Go");
    _used_Go = properties.Object("used_Go");
}

// Exactly one of the two notes shows: the unlock level, or that the booster is used up.
// `isLevelLock` must therefore be set before this runs.
void LockDeco::Show() {
    CoverDeco::Show();
    _levelLock_Go->SetActive(isLevelLock);
    _used_Go->SetActive(!isLevelLock);
}

void SelectDeco::Configure(const Properties& properties) {
    _cover_Go = properties.Object("selectCover_Go");
    _mark = properties.Object("select_Go");
}

// The base class turns mark and cover on, so both are set again from the selection; an unselected
// booster shows neither.
void SelectDeco::Show() {
    CoverDeco::Show();
    _mark->SetActive(_isSelect);
    _cover_Go->SetActive(_isSelect);
}

void SelectDeco::ClkEvent() {
    const std::int64_t newTotal = totalCost + cost;
    LogCoinCheck("SelectDeco", cost, newTotal);
    // Selecting needs coins for everything chosen so far plus this one: with 500 coins, 400
    // already selected and a cost of 200, the total of 600 opens the store. Deselecting compares
    // with this booster's own cost alone, as its price is not being added again.
    if (Player().Coin() >= (_isSelect ? cost : newTotal)) return SetToggle();
    Store_Popup::Open(Store_Popup::StoreType::Coin);
}

void SelectDeco::SetToggle() {
    _slotBase->ClkEvent();
    LogInfo("Clk SelectDeco");
    // The flag flips before it is published, so that listeners who call `IsSelect` see the new
    // value.
    _isSelect = !_isSelect;
    _rxIsSelect.OnNext(_isSelect);
}

void BuyDeco::Configure(const Properties& properties) {
    _mark = properties.Object("buyGroup_Go");
    _currency_Image = properties.Ref<Image>("currency_Image");
    _cost_Text = properties.Ref<Text>("cost_Text");
    _short_Go = properties.Object("short_Go");
}

void BuyDeco::Show() {
    using enum ItemSlotData::BuyType;
    ItemSlotDeco::Show();
    // With `None` the currency picture is left as it was.
    if (buyType != None) {
        const auto currency = buyType == Gold ? ResMgr::ResType::Coin : ResMgr::ResType::Gem;
        _currency_Image->sprite = CoreServices::Res()->GetSprite(currency);
    }
    _cost_Text->text = WithThousands(cost);
    ShowMeans();
}

void BuyDeco::ShowMeans() {
    _short_Go->SetActive(!CanAfford());
}

void BuyDeco::ClkEvent() {
    // The wrapped layer goes first, so a selection is toggled and published before the price is
    // checked here.
    _slotBase->ClkEvent();
    LogCoinCheck("BuyDeco", cost, totalCost);
    const bool canPay = CanPay();
    if (!canPay) {
        using enum StoreData::StoreType;
        Store_Popup::Open(buyType == ItemSlotData::BuyType::Gold ? Coin : Gem);
    }
    // A refusal is published too, so the slot replaces the verdict of an earlier press.
    _rxBuy.OnNext(canPay);
}

bool BuyDeco::CanPay() const {
    switch (buyType) {
        case ItemSlotData::BuyType::Gold: return Player().Coin() >= cost || Player().Coin() >= totalCost;
        case ItemSlotData::BuyType::Gem: return Player().Gem() >= cost;
        default: return true;
    }
}

// What decides whether a press selects the booster or buys it, rather than open the store.
bool BuyDeco::CanAfford() const {
    switch (buyType) {
        // Matches the sum that `SelectDeco` demands for a new selection: cost 200 on a total of
        // 400 needs 600 coins. While nothing is selected the cost alone decides.
        case ItemSlotData::BuyType::Gold: return Player().Coin() >= std::max(cost, totalCost + cost);
        case ItemSlotData::BuyType::Gem: return Player().Gem() >= cost;
        default: return true;
    }
}

// The mark is the button's own object, so hiding this layer also takes the button away. Its press
// comes straight here and not through the slot's button.
void PlusBtnDeco::Configure(const Properties& properties, Lifetime slot) {
    auto* button = properties.Ref<Button>("plus_Button");
    _mark = &button->Object();
    button->OnClick.Add(std::move(slot), [this] { ClkEvent(); });
}

// What happens depends on the wrapped layer: round a `CountDeco` the press asks to use the item,
// round the bare base it ends without a signal.
void PlusBtnDeco::ClkEvent() {
    _slotBase->ClkEvent();
    LogInfo("Plus Deco Button");
}

void CountDeco::Configure(const Properties& properties) {
    count_Text = properties.Ref<Text>("count_Text");
    _mark = &count_Text->Object();
}

void CountDeco::ClkEvent() {
    _slotBase->ClkEvent();
    _rxUseItem.OnNext(true);
}

}  // namespace glacet
