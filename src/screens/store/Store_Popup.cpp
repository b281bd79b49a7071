/*
 * Shows the gem or the coin face of the store as a scrolling list, and passes purchases on to the
 * code that makes them. Init takes the face from the parameter, and Enter has SetUi build the
 * offers, group them into lines and size the panel. The list then asks UpdateItem to fill a cell
 * from the line with the same index.
 */
#include "screens/store/Store_Popup.h"

#include "ads/offers/AdsDataMgr.h"
#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/inject/Container.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "screens/store/GemExchange.h"
#include "screens/store/UiStoreGroupSlot.h"
#include "server/player/DataMgr.h"
#include "server/store/ReceiptOutbox.h"

namespace glacet {
namespace {

constexpr int kLineHeight = 205;
/// The panel grows with its list up to this many lines; more of them scroll.
constexpr int kMostLinesInView = 4;

std::string_view NameOf(Store_Popup::StoreType type) {
    return type == Store_Popup::StoreType::Gem ? "Gem" : "Coin";
}

void FitPanelTo(const ScrollList& list) {
    const auto wanted = static_cast<float>(std::min(list.Count(), kMostLinesInView) * kLineHeight);
    // Only the difference is added, so whatever the panel holds around the list keeps its room.
    // Two lines want 2 * 205 = 410; if the list is 820 high, the panel shrinks by 410.
    list.Object().Parent()->transform.sizeDelta.y += wanted - list.Object().LocalRect().height;
}

}  // namespace

UiContainer* Store_Popup::Open(StoreType type) {
    StoreUiParam param;
    param.type = type;
    return CoreServices::Ui()->OpenPopup<Store_Popup>(UiType::Store, param);
}

void Store_Popup::BuyItem(std::string_view storeId, std::string lid, Action<bool> onComplete,
                          bool isPackage) {
    Inject<ReceiptOutbox>().Buy(storeId, std::move(lid), isPackage, std::move(onComplete));
}

void Store_Popup::ExchangeByJewel(std::string type, std::string lid) {
    // Success needs no handling here, as ExchangeGems stores the new balances itself. The
    // subscription belongs to the player's data, so it does not depend on a popup staying open.
    ExchangeGems(std::move(type), std::move(lid))
        ->Subscribe(CoreServices::Data(), [](const NetResult& result) {
            if (!result.IsSuccess()) LogError("Fail Net Request: {}", result.GetReturnCode());
        });
}

std::vector<Store_Popup::ShopDataGroup> Store_Popup::GroupIntoLines(const std::vector<StoreData>& offers) {
    std::vector<ShopDataGroup> lines;
    for (const StoreData& offer : offers) {
        // Only the line's first offer is tested for being a package, so packages have to come
        // ahead of other offers, as GemOffers puts them. One package, an advertisement and four
        // packs make four lines: the package, the advertisement with pack 1, packs 2 and 3, and
        // pack 4.
        const bool hasRoom =
            !lines.empty() && lines.back().slot1.fieldType != FieldType::Package && !lines.back().slot2;
        if (hasRoom) {
            lines.back().slot2 = offer;
        } else {
            lines.push_back({offer, std::nullopt});
        }
    }
    return lines;
}

void Store_Popup::Init() {
    // Without a parameter the store stays on its gem face.
    if (const auto* param = GetParam<StoreUiParam>()) _type = param->type;
    _title_Text = Element<Text>("Title_Text");
    _item_Scroll = Element<ScrollList>("Items");
    _item_Scroll->SetCellSize(kLineHeight);
    _item_Scroll->OnUpdateItem.Add(this, &Store_Popup::UpdateItem);
}

void Store_Popup::Enter() {
    LogInfo("Store Type : {}", NameOf(_type));
    SetUi();
}

void Store_Popup::SetUi() {
    if (_type == StoreType::Gem) {
        SetGemData();
    } else {
        SetCoinData();
    }
    // The lines must be in place by now, since cells are filled from them by index, and the panel
    // is sized from the count that is set here.
    _item_Scroll->SetCount(static_cast<int>(_scrollDatas.size()));
    FitPanelTo(*_item_Scroll);
}

void Store_Popup::SetGemData() {
    const bool hasAd = OmbrixAds::AdsDataMgr::Instance()->IsAdsAvailable(AdsEventType::GEM_STORE);
    _title_Text->text = "Gem Store";
    _scrollDatas = GroupIntoLines(GemOffers(CoreServices::Data()->ShopPackageDatas, hasAd));
}

void Store_Popup::SetCoinData() {
    _title_Text->text = "Coin Store";
    _scrollDatas = GroupIntoLines(CoinOffers());
}

void Store_Popup::UpdateItem(int index, SceneObject& cell) {
    const ShopDataGroup& line = _scrollDatas.at(index);
    cell.GetComponent<UiStoreGroupSlot>()->Init(this, line.slot1, line.slot2);
}

}  // namespace glacet
