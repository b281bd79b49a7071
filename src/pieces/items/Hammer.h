/// The paid item that smashes one piece, or the obstacle that shields it.
#pragma once

#include "board/data/Shop.h"
#include "pieces/items/BaseHardCurrencyItem.h"

namespace glacet {

class Hammer final : public BaseHardCurrencyItem {
public:
    explicit Hammer(const b_object& obj) : BaseHardCurrencyItem(obj, ItemType::InGameItem2) {}

private:
    [[nodiscard]] bool Takes(const BaseGem* gem) const override;
    void OnTap(BaseGem* gem) override;
    void Strike(BaseGem* gem);
};

}  // namespace glacet
