/// The paid item that catches one obstacle.
#pragma once

#include "board/data/Shop.h"
#include "pieces/items/BaseHardCurrencyItem.h"

namespace glacet {

class Net final : public BaseHardCurrencyItem {
public:
    explicit Net(const b_object& obj) : BaseHardCurrencyItem(obj, ItemType::InGameItem3) {}

private:
    [[nodiscard]] bool Takes(const BaseGem* gem) const override;
    void OnTap(BaseGem* gem) override;
};

}  // namespace glacet
