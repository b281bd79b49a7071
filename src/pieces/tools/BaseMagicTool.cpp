/*
 * Runs a booster's single use: `setPosition` names the cell, and `execute` hits it, plays the
 * effect and unlists the tool.
 */
#include "pieces/tools/BaseMagicTool.h"

#include "board/data/GameState.h"
#include "board/engine/GameEngine.h"
#include "board/view/t_util.h"
#include "pieces/tools/MagicToolFactory.h"

namespace glacet {

BaseMagicTool::BaseMagicTool(const b_object& obj) : Owner(obj.engine->Level()), _obj(obj) {}

void BaseMagicTool::showArea(int row, int col) {
    const Cell cell{row, col};
    _preview.Show(cell.IsVisible() ? Area(cell) : GemList());
}

void BaseMagicTool::execute() {
    if (_cell.IsVisible()) pop(_cell);
    // The callback captures nothing of the tool, so it does not depend on the tool still existing
    // when the effect ends.
    _obj.engine->HoldTurnFor(playEffect(t_util::ToScreen(_cell)), [] { GAME_STATE->MAGIC_TOOL_ON = false; });
    _obj.magicToolFactory->deleteTool(this);
}

}  // namespace glacet
