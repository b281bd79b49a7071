/*
 * Fills one store card from a StoreData and turns its taps into a purchase, an exchange or a
 * rewarded advertisement. Configure has to run before Init, because it resolves the widgets that
 * Init writes to and connects both buttons. Init keeps the offer for the click handlers, which run
 * later, and leaves just one of the two buttons visible. The end of an advertisement comes back
 * through OnAdEnded, which has the popup redraw unless the outcome is NotWatched.
 */
#include "screens/store/UiStoreSlot.h"

#include "ads/offers/AdsDataMgr.h"
#include "framework/app/CoreServices.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/rewarded/RewardedAd.h"
#include "screens/store/Store_Popup.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using StoreType = StoreData::StoreType;

constexpr Vec2 kSmallGoods{50, 50};
constexpr Vec2 kLargeGoods{70, 70};

// One index serves the button's sprites, outline colours and text colours alike, so the three
// lists have to keep the same order.
constexpr std::size_t kEnabledLook = 0;
constexpr std::size_t kDisabledLook = 1;

std::vector<SpriteRef> ReadSprites(const Properties& properties, std::string_view key) {
    std::vector<SpriteRef> sprites;
    for (const std::string& name : properties.Words(key)) sprites.push_back(RequireSprite(name));
    return sprites;
}

/// A word that is no colour reads as white.
std::vector<Color> ReadColors(const Properties& properties, std::string_view key) {
    std::vector<Color> colors;
    // An unreadable word still takes up its place, so the entries after it keep the index that
    // their look expects.
    for (const std::string& word : properties.Words(key))
        colors.push_back(ParseColor(word).value_or(Color{}));
    return colors;
}

}  // namespace

void UiStoreSlot::Configure(const Properties& properties) {
    _head_Go = properties.Object("Head_Go");
    _head_Text = properties.Ref<Text>("Head_Text");
    _goods_Image = properties.Ref<Image>("goods_Image");
    _currency_Image = properties.Ref<Image>("currency_Image");
    _count_Text = properties.Ref<Text>("count_Text");
    _cost_Text = properties.Ref<Text>("cost_Text");
    _gemStepSprites = ReadSprites(properties, "gemStepSprites");
    _coinStepSprites = ReadSprites(properties, "coinStepSprites");
    _ad_Button = properties.Ref<Button>("ad_Button");
    _ad_Button->OnClick.Add(this, &UiStoreSlot::Clk_AdButton);
    _adsButtonImage = properties.Ref<Image>("adsButtonImage");
    _adsText = properties.Ref<Text>("adsText");
    _adsButtonSprites = ReadSprites(properties, "adsButtonSprites");
    _adsButtonFontMaterialList = ReadColors(properties, "adsButtonOutlineColors");
    _adsButtonTextColorList = ReadColors(properties, "adsButtonTextColors");
    _buy_Button = properties.Ref<Button>("buy_Button");
    _buy_Button->OnClick.Add(this, &UiStoreSlot::Clk_BuyButton);
}

void UiStoreSlot::Init(Store_Popup* storePopup, const StoreData& data) {
    _storePopup = storePopup;
    // Has to come before ShowAdOffer and ShowPricedOffer, which read the member and not the
    // parameter.
    _data = data;
    _head_Go->SetActive(data.recommend != StoreData::Recommend::None);
    _head_Text->text = GetHead(data.recommend);
    _goods_Image->sprite = GetGoodsSprite(data.type, data.valueStep);
    _goods_Image->Object().transform.sizeDelta = GetGoodsSize(data.valueStep);

    const bool isAd = data.fieldType == StoreData::FieldType::Ads;
    _ad_Button->Object().SetActive(isAd);
    _buy_Button->Object().SetActive(!isAd);
    if (isAd) return ShowAdOffer();
    ShowPricedOffer();
}

void UiStoreSlot::ShowAdOffer() {
    auto* offers = OmbrixAds::AdsDataMgr::Instance();
    // The amount of an advertisement is looked up by its id; the offer's own count is used only
    // when it has a price.
    _count_Text->text = WithThousands(offers->GetAdsRewardCnt(_data.adsId));
    SetAdButtonInteractable(offers->IsAdsAvailable(_data.adsId));
}

void UiStoreSlot::SetAdButtonInteractable(bool isInteractable) const {
    _ad_Button->SetInteractable(isInteractable);
    // Comes after the state change, because the look is read back from the button.
    SetAdsButtonForState();
}

void UiStoreSlot::SetAdsButtonForState() const {
    const std::size_t look = _ad_Button->IsInteractable() ? kEnabledLook : kDisabledLook;
    // A list that is too short leaves the look as it is: with a single sprite, index 1 of the
    // disabled look fails the test and the button keeps its current picture.
    if (_adsButtonImage && look < _adsButtonSprites.size()) _adsButtonImage->sprite = _adsButtonSprites[look];
    if (!_adsText) return;
    if (look < _adsButtonFontMaterialList.size())
        _adsText->style.outlineColor = _adsButtonFontMaterialList[look];
    if (look < _adsButtonTextColorList.size()) {
        // The tint goes into the bottom colour alone, so the base colour is set back to the
        // default white.
        _adsText->color = Color{};
        _adsText->style.bottomColor = _adsButtonTextColorList[look];
    }
}

void UiStoreSlot::ShowPricedOffer() {
    _count_Text->text = WithThousands(_data.count);
    // Coins are paid for in gems and need the currency picture beside the cost; other priced
    // offers hide it.
    _currency_Image->Object().SetActive(_data.type == StoreType::Coin);
    _cost_Text->text = _data.PriceText();
}

SpriteRef UiStoreSlot::GetGoodsSprite(StoreType type, StoreData::ValueStep step) const {
    const std::vector<SpriteRef>& sprites = type == StoreType::Gem ? _gemStepSprites : _coinStepSprites;
    const auto index = static_cast<std::size_t>(step);
    // A step beyond the configured pictures gives no sprite: with three sprites, index 2 is the
    // last that finds one and index 3 yields null.
    return index < sprites.size() ? sprites[index] : nullptr;
}

Vec2 UiStoreSlot::GetGoodsSize(StoreData::ValueStep step) {
    return step == StoreData::ValueStep::Step1 ? kSmallGoods : kLargeGoods;
}

std::string_view UiStoreSlot::GetHead(StoreData::Recommend recommend) {
    if (recommend == StoreData::Recommend::More) return "Nice";
    return recommend == StoreData::Recommend::Best ? "HOT" : "";
}

// Gems go to BuyItem, while coins are exchanged for gems the player already owns. The cost is cut
// to a whole number before the comparison, and a balance equal to it is enough: at a cost of 100,
// 100 gems make the exchange and 99 open the store at the gems instead.
void UiStoreSlot::Clk_BuyButton() const {
    if (_data.type == StoreType::Gem) {
        Store_Popup::BuyItem(_data.storeId, _data.lid, {}, false);
    } else if (CoreServices::Data()->User.Gem() >= static_cast<int>(_data.cost)) {
        Store_Popup::ExchangeByJewel("coin", _data.lid);
    } else {
        Store_Popup::Open(StoreType::Gem);
    }
}

void UiStoreSlot::Clk_AdButton() {
    // Disabled before the advertisement is requested, so that a second tap cannot start another
    // one meanwhile.
    SetAdButtonInteractable(false);
    const CurrencyType currency = _data.type == StoreType::Coin ? CurrencyType::Coin : CurrencyType::Gem;
    RewardedAd::WatchAndGrant(_data.adsId, currency, {this, &UiStoreSlot::OnAdEnded});
}

void UiStoreSlot::OnAdEnded(RewardedAd::Outcome outcome) {
    // Enabled for every outcome, and ahead of SetUi, so that whatever state the redraw sets is not
    // overwritten here.
    SetAdButtonInteractable(true);
    if (outcome != RewardedAd::Outcome::NotWatched && _storePopup) _storePopup->SetUi();
}

}  // namespace glacet
