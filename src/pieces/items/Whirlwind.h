/// The paid item that shuffles the board, wherever it is tapped.
#pragma once

#include "board/data/Shop.h"
#include "pieces/items/BaseHardCurrencyItem.h"

namespace glacet {

class Whirlwind final : public BaseHardCurrencyItem {
public:
    explicit Whirlwind(const b_object& obj) : BaseHardCurrencyItem(obj, ItemType::InGameItem5) {}

private:
    [[nodiscard]] bool Takes(const BaseGem*) const override { return true; }
    void OnTap(BaseGem* gem) override;
};

}  // namespace glacet
