/// Makes the boosters of one level.
#pragma once

#include <string_view>

#include "board/engine/Contexts.h"

namespace glacet {

// TODO(pieces): the boosters.
class MagicToolFactory {
public:
    MagicToolFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                     ObstacleObjectFactory* obFactory, ObstacleContainer* obContainer,
                     CombineGemFactory* combineFactory)
        : _obj{gemContainer, engine, obFactory, iceContainer, obContainer, combineFactory, this} {}

    f_object createMagicTool(std::string_view /*type*/) { return {}; }

private:
    b_object _obj;
};

}  // namespace glacet
