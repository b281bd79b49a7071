/// The store. One face sells gems and packages for money, the other coins for gems; each also offers a few
/// for watching an advertisement.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"
#include "screens/store/StoreData.h"

namespace glacet {

class ScrollList;
class Text;

class Store_Popup final : public UiBase {
public:
    using StoreType = StoreData::StoreType;
    using FieldType = StoreData::FieldType;

    struct StoreUiParam : UiParamOf<UiType::Store> {
        StoreType type = StoreType::Gem;
    };

    /// A line of the list: a package on its own, or up to two other offers.
    struct ShopDataGroup {
        StoreData slot1;
        std::optional<StoreData> slot2;
    };

    using UiBase::UiBase;

    static UiContainer* Open(StoreType type);
    /// `onComplete` gets the server's verdict, and hears nothing of a purchase that was abandoned.
    static void BuyItem(std::string_view storeId, std::string lid, Action<bool> onComplete, bool isPackage);
    static void ExchangeByJewel(std::string type, std::string lid);
    static std::vector<ShopDataGroup> GroupIntoLines(const std::vector<StoreData>& offers);

    void Init() override;
    void Enter() override;
    /// Builds the list afresh.
    void SetUi();

private:
    void SetGemData();
    void SetCoinData();
    void UpdateItem(int index, SceneObject& cell);

    StoreType _type = StoreType::Gem;
    Text* _title_Text = nullptr;
    ScrollList* _item_Scroll = nullptr;
    std::vector<ShopDataGroup> _scrollDatas;
};

}  // namespace glacet
