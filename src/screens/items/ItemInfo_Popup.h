/// Describes a paid item, and sells it for gems.
#pragma once

#include "board/data/InGameItemData.h"
#include "framework/ui/UiBase.h"

namespace glacet {

class ItemInfo_Popup final : public UiBase {
public:
    enum class Type { Collect, Buy };

    struct ItemInfoParam : UiParamOf<UiType::ItemInfo> {
        Type type = Type::Collect;
        Engine::InGameItemData data;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

private:
    void Clk_BuyItem(int iid);

    ItemInfoParam _param;
};

}  // namespace glacet
