/// The paid item that swaps any two free pieces, chosen with a tap each.
#pragma once

#include "board/data/Shop.h"
#include "pieces/items/BaseHardCurrencyItem.h"

namespace glacet {

class SceneObject;

class UFO final : public BaseHardCurrencyItem {
public:
    explicit UFO(const b_object& obj) : BaseHardCurrencyItem(obj, ItemType::InGameItem4) {}

private:
    [[nodiscard]] bool Takes(const BaseGem* gem) const override;
    void OnTap(BaseGem* gem) override;
    static bool CanLift(const BaseGem* gem);
    void Choose(BaseGem* gem);
    void Lift(BaseGem* first, BaseGem* second);
    void Exchange(BaseGem* first, BaseGem* second);

    BaseGem* _selectGem = nullptr;
    Handle<SceneObject> _chooseEffect;
};

}  // namespace glacet
