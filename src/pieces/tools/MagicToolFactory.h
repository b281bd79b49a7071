/// Makes the boosters of one level, and lists those that have not fired. The tools belong to the level.
#pragma once

#include <string_view>
#include <vector>

#include "board/engine/Contexts.h"

namespace glacet {

class MagicToolFactory {
public:
    MagicToolFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                     ObstacleObjectFactory* obFactory, ObstacleContainer* obContainer,
                     CombineGemFactory* combineFactory)
        : _obj{gemContainer, engine, obFactory, iceContainer, obContainer, combineFactory, this} {}

    /// Makes none for a code that is no booster's, or that the piece catalogue lacks.
    f_object createMagicTool(std::string_view type);
    void deleteTool(BaseMagicTool* tool) { std::erase(_tools, tool); }

private:
    b_object _obj;
    std::vector<BaseMagicTool*> _tools;
};

}  // namespace glacet
