/*
 * Shows one paid item with its picture, count and text, either just to be acknowledged or to be
 * bought for gems. `Init` copies the parameters and wires both buttons, `Enter` fills in the
 * widgets from that copy, and a purchase closes the popup once the server has accepted it.
 */
#include "screens/items/ItemInfo_Popup.h"

#include <fmt/format.h>

#include "framework/services/ResMgr.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/store/GemExchange.h"
#include "screens/store/UiBuyButton.h"
#include "server/protocol/NetResult.h"

namespace glacet {

void ItemInfo_Popup::Init() {
    // Without a parameter the default `_param` stays, which makes this a `Collect` popup.
    if (const auto* param = GetParam<ItemInfoParam>()) _param = *param;
    auto* buyButton = Element<UiBuyButton>("Buy_Blue_Button");
    buyButton->Init(CurrencyType::Gem, _param.data.Price, "");
    buyButton->OnClickAsObservable().Subscribe(this, [this](bool canAfford) {
        if (canAfford) Clk_BuyItem(_param.data.Iid);
    });
    OnClick("Collect_Button", [this] { Close(); });
}

void ItemInfo_Popup::Enter() {
    const Engine::InGameItemData& item = _param.data;
    Element<Text>("Title_Text")->text = item.ItemName;
    Element<Text>("Count_Text")->text = fmt::format("x{}", item.ParamCount);
    Element<Text>("Desc_Text")->text = ResMgr::GetInGameItemDesc(item.Iid);
    Element<Image>("Item_Image")->sprite = ResMgr::GetInGameItemSprite(item.Iid);
    // The type shows exactly one of the two buttons, though `Init` wires both.
    Element<SceneObject>("Collect_Button")->SetActive(_param.type == Type::Collect);
    Element<SceneObject>("Buy_Blue_Button")->SetActive(_param.type == Type::Buy);
}

void ItemInfo_Popup::Clk_BuyItem(int iid) {
    const auto onReply = [this](const NetResult& result) {
        if (!result.IsSuccess()) return;
        LogInfo("BuyItem : {}", result.Data);
        Close();
    };
    // The popup stays open until the reply arrives, and also after a refusal, so the player can
    // press again.
    ExchangeGems("item", std::to_string(iid))->Subscribe(this, onReply);
}

}  // namespace glacet
