/*
 * Compares a price with the player's stored balance on each click and reports the result to the
 * screen, which does the spending.
 */
#include "screens/store/UiBuyButton.h"

#include "framework/app/CoreServices.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/store/Store_Popup.h"
#include "server/player/DataMgr.h"

namespace glacet {

void UiBuyButton::Configure(const Properties& properties) {
    _currency_Image = properties.Ref<Image>("currency_Image");
    _cost_Text = properties.Ref<Text>("cost_Text");
    _buyMsg_Text = Object().Find("buyMsg_Text") ? properties.Ref<Text>("buyMsg_Text") : nullptr;
    _buy_Button = Object().GetComponent<Button>();
    // Without a Button there is no click to listen for, so the mistake is reported and nothing is
    // hooked up.
    if (!_buy_Button) return properties.ReportMistake("a price needs a Button on the same object");
    _buy_Button->OnClick.Add(this, &UiBuyButton::Clk_BuyBtn);
}

void UiBuyButton::Init(CurrencyType buyType, int cost, const std::string& msg) {
    _buyType = buyType;
    _cost = cost;
    if (buyType == CurrencyType::Gem) _currency_Image->SetSprite("Icon_gem");
    if (buyType == CurrencyType::Coin) _currency_Image->SetSprite("Icon_coin");
    _cost_Text->text = WithThousands(cost);
    if (_buyMsg_Text && !msg.empty()) _buyMsg_Text->text = msg;
}

void UiBuyButton::Clk_BuyBtn() {
    _onClickBefore.Raise();
    const bool costsGems = _buyType == CurrencyType::Gem;
    // With no currency set there is no balance to compare, so the click ends after the first
    // event.
    if (!costsGems && _buyType != CurrencyType::Coin) return;

    const UserData& user = CoreServices::Data()->User;
    // A balance equal to the price is enough: 2 gems pay for a cost of 2.
    const bool canPay = (costsGems ? user.Gem() : user.Coin()) >= _cost;
    // The store is opened before the click is reported, so a subscriber that gets false can
    // already use callback.
    if (!canPay)
        callback = Store_Popup::Open(costsGems ? StoreData::StoreType::Gem : StoreData::StoreType::Coin);
    _rxBuy.OnNext(canPay);
}

}  // namespace glacet
