/// Makes the paid items of one level, to which they belong.
#pragma once

#include <string_view>

#include "board/engine/Contexts.h"

namespace glacet {

class BaseHardCurrencyItem;

class HardCurrencyItemFactory {
public:
    HardCurrencyItemFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                            ObstacleObjectFactory* obFactory, ObstacleContainer* obContainer,
                            CombineGemFactory* combineFactory)
        : _obj{gemContainer, engine, obFactory, iceContainer, obContainer, combineFactory, nullptr, this} {}

    /// Null for a code that is no item's, or that the item catalogue lacks.
    BaseHardCurrencyItem* excute(std::string_view code);

private:
    b_object _obj;
};

}  // namespace glacet
