#include "bot/BoardAudit.h"

#include <fmt/core.h>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"
#include "platform/scene/SceneObject.h"

namespace glacet::bot {
namespace {

constexpr float kPixelTolerance = 0.5f;

/// Empty if nothing is.
std::string_view WhatIsWrongWith(const GemContainer& gems, Cell cell) {
    const BaseGem* gem = gems.getGemAt(cell);
    if (!gem) return "is empty";
    if (gem->isDestroy || gem->health <= 0) return "holds a piece that is gone";
    if (gem->GridCell() != cell) return "holds a piece of another cell";
    if (gems.getGemInfo(cell.row, cell.col) != GemContainer::TypeCodeOf(*gem))
        return "has another type than its piece";
    if (gem->Checked || gem->isSelect || gem->holdingEngine || gem->destination >= 0)
        return "holds a busy piece";
    if (gem->getType() == GEM_TYPE::SKIP_BLOCK) return {};

    if (!gem->skin()) return "holds a piece without a sprite";
    if (gem->IsShown() != gem->isRender || gem->skin()->opacity < 1) return "shows its piece wrongly";
    if ((gem->ScreenPosition() - t_util::ToScreen(cell)).Length() > kPixelTolerance)
        return "has its sprite elsewhere";
    return {};
}

}  // namespace

std::optional<std::string> FindViolation(const GameEngine& engine) {
    if (GAME_STATE->HOLD_ENGINE != 0) return fmt::format("{} holds are left", GAME_STATE->HOLD_ENGINE);
    if (engine.RxCurMove().Value() < 0) return "the moves are negative";

    for (const Cell cell : kVisibleCells) {
        const std::string_view fault = WhatIsWrongWith(engine.Gems(), cell);
        if (!fault.empty()) return fmt::format("the cell at row {}, column {} {}", cell.row, cell.col, fault);
    }
    return std::nullopt;
}

}  // namespace glacet::bot
