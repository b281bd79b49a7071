/// Makes the special gems of one level, and knows which are on the board. The gems belong to the level.
#pragma once

#include <string_view>
#include <vector>

#include "board/engine/Contexts.h"
#include "platform/core/Lifetime.h"

namespace glacet {

class CombineGemFactory final : public Owner {
public:
    CombineGemFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer);

    /// The caller puts each new gem on the grid.
    BaseGem* createCombineGem(std::string_view type, std::string_view color, int row, int col);
    BaseGem* initDoubleCombineGem(std::string_view type, int row, int col, std::string_view color);
    BaseGem* createDoubleCombineGem(BaseGem* gem, BaseGem* gem2, int row, int col);

    void showArea(int row, int col);
    BaseGem* clickCombineGem(int row, int col);
    void checkDestory(BaseGem* gem);
    bool checkCombineGem();
    int checkChangeGems(bool stop);
    int endGame();

    [[nodiscard]] std::vector<BaseGem*> getCombineGems() const;

    int CHANGING = 0;
    int isOn = 0;
    bool isClear = false;
    std::vector<BaseGem*> changedGems;

private:
    a_object _obj;
};

}  // namespace glacet
