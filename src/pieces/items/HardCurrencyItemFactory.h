/// Makes the paid items of one level.
#pragma once

#include <string_view>

#include "board/engine/Contexts.h"

namespace glacet {

class BaseHardCurrencyItem;

// TODO(pieces): the paid items.
class HardCurrencyItemFactory {
public:
    HardCurrencyItemFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                            ObstacleObjectFactory* obFactory, ObstacleContainer* obContainer,
                            CombineGemFactory* combineFactory)
        : _obj{gemContainer, engine, obFactory, iceContainer, obContainer, combineFactory, nullptr, this} {}

    /// Null for an unknown code.
    BaseHardCurrencyItem* excute(std::string_view /*code*/) { return nullptr; }

private:
    b_object _obj;
};

}  // namespace glacet
