/*
 * Looks a code up in the item catalogue and then in a table of classes, and makes an object only
 * if both know it. The new item gets its catalogue model before it is returned.
 */
#include "pieces/items/HardCurrencyItemFactory.h"

#include "board/data/HardCurrencyItemDataManager.h"
#include "board/engine/GameEngine.h"
#include "pieces/KindTable.h"
#include "pieces/items/Dropper.h"
#include "pieces/items/Hammer.h"
#include "pieces/items/Net.h"
#include "pieces/items/UFO.h"
#include "pieces/items/Whirlwind.h"

namespace glacet {

namespace {

using Item = Kind<BaseHardCurrencyItem, const b_object&>;
// A new item needs a row here and a constructor that accepts a `const b_object&`.
constexpr std::array kItems{Item::Of<UFO>(SHOP::INGAME_UFO), Item::Of<Hammer>(SHOP::INGAME_HAMMER),
                            Item::Of<Whirlwind>(SHOP::INGAME_WHIRLWIND), Item::Of<Net>(SHOP::INGAME_NET),
                            Item::Of<Dropper>(SHOP::INGAME_DROPPER)};

}  // namespace

BaseHardCurrencyItem* HardCurrencyItemFactory::excute(std::string_view code) {
    const HardCurrencyItemModel* model = HardCurrencyItemDataManager::getInstance().getModel(code);
    BaseHardCurrencyItem* item = model ? MakeOfKind(kItems, code, _obj.engine->Level(), _obj) : nullptr;
    if (item) item->setModel(model);
    return item;
}

}  // namespace glacet
