/// A button with a price. It spends nothing itself: it tells its screen that the player can pay, or else
/// opens the store of the currency that they lack. Its template is `Widgets/BuyButton`.
#pragma once

#include <string>

#include "framework/ui/UiContainer.h"
#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"
#include "server/player/CurrencyType.h"

namespace glacet {

class Button;
class Image;
class Text;

class UiBuyButton final : public Component {
public:
    /// The button is that of its own object. `buyMsg_Text` may be left out.
    void Configure(const Properties& properties) override;

    /// An empty `msg` keeps the template's label.
    void Init(CurrencyType buyType, int cost, const std::string& msg);

    /// True for a click that the player can pay for, false for one that opened the store.
    Observable<bool>& OnClickAsObservable() { return _rxBuy; }
    /// Every click, ahead of that.
    Event<>& OnClickBeforeAsObservable() { return _onClickBefore; }
    [[nodiscard]] Button* UiButton() const { return _buy_Button; }

    /// The store that the button opened last, until it closes.
    Handle<UiContainer> callback;

private:
    void Clk_BuyBtn();

    Button* _buy_Button = nullptr;
    Image* _currency_Image = nullptr;
    Text* _cost_Text = nullptr;
    Text* _buyMsg_Text = nullptr;
    CurrencyType _buyType = CurrencyType::None;
    int _cost = 0;
    Event<> _onClickBefore;
    Subject<bool> _rxBuy;
};

}  // namespace glacet
