/// The card of a package in the store: gems and up to three kinds of item for one price.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "screens/store/StoreData.h"

namespace glacet {

class Text;
class UiPackageItem;

class UiPackageSlot final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(const StoreData& data);

private:
    void Clk_Buy() const;

    Text* _count_Text = nullptr;
    Text* _cost_Text = nullptr;
    std::vector<UiPackageItem*> _items;
    StoreData _data;
};

}  // namespace glacet
