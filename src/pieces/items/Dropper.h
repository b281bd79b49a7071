/// The paid item that takes the colour of one gem and, at a second tap, gives it to another.
#pragma once

#include <string>

#include "board/data/Shop.h"
#include "pieces/items/BaseHardCurrencyItem.h"

namespace glacet {

class Dropper final : public BaseHardCurrencyItem {
public:
    explicit Dropper(const b_object& obj) : BaseHardCurrencyItem(obj, ItemType::InGameItem1) {}

private:
    [[nodiscard]] bool Takes(const BaseGem* gem) const override;
    void OnTap(BaseGem* gem) override;
    static bool IsColorSource(const BaseGem* gem);
    void Drip(const BaseGem* gem, std::string_view clip, std::function<void()> next);
    void Recolor(BaseGem* gem);

    /// Empty until the first tap has picked one.
    std::string _color;
};

}  // namespace glacet
