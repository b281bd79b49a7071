/// The card of one offer in the store: gems for money, coins for gems, or either for an advertisement.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "screens/rewarded/RewardedAd.h"
#include "screens/store/StoreData.h"

namespace glacet {

class Button;
class Image;
class Store_Popup;
class Text;

class UiStoreSlot final : public Component {
public:
    /// `gemStepSprites` and `coinStepSprites` name the pictures of the goods, from the smallest heap up. The
    /// ad button has a look for each state, enabled first: `adsButtonSprites` for `adsButtonImage`, and for
    /// its label `adsText` the colours of the outline, `adsButtonOutlineColors`, and of the letters' feet,
    /// `adsButtonTextColors`.
    void Configure(const Properties& properties) override;
    void Init(Store_Popup* storePopup, const StoreData& data);

private:
    [[nodiscard]] SpriteRef GetGoodsSprite(StoreData::StoreType type, StoreData::ValueStep step) const;
    static Vec2 GetGoodsSize(StoreData::ValueStep step);
    static std::string_view GetHead(StoreData::Recommend recommend);
    void ShowAdOffer();
    void SetAdsButtonForState() const;
    void SetAdButtonInteractable(bool isInteractable) const;
    void ShowPricedOffer();

    void Clk_BuyButton() const;
    void Clk_AdButton();
    void OnAdEnded(RewardedAd::Outcome outcome);

    SceneObject* _head_Go = nullptr;
    Text* _head_Text = nullptr;
    Image* _goods_Image = nullptr;
    Image* _currency_Image = nullptr;
    Text* _count_Text = nullptr;
    Text* _cost_Text = nullptr;
    Button* _ad_Button = nullptr;
    Button* _buy_Button = nullptr;
    std::vector<SpriteRef> _gemStepSprites;
    std::vector<SpriteRef> _coinStepSprites;
    Image* _adsButtonImage = nullptr;
    Text* _adsText = nullptr;
    std::vector<SpriteRef> _adsButtonSprites;
    std::vector<Color> _adsButtonFontMaterialList;
    std::vector<Color> _adsButtonTextColorList;
    Handle<Store_Popup> _storePopup;
    StoreData _data;
};

}  // namespace glacet
