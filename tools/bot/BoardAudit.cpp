/*
 * Checks a settled board for contradictions between the grid, its pieces, their obstacles and the
 * sprites on screen, and prints the board as text. FindViolation goes from cheap to dear: global
 * state first, then each visible cell, then a search for sprites that no piece owns. It stops at
 * the first fault, so later checks may rely on what earlier ones established. Nothing here changes
 * the board.
 */
#include "bot/BoardAudit.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace glacet::bot {
namespace {

// Compared with a distance, so a sprite may be off by this much in any direction, not on each
// axis.
constexpr float kPixelTolerance = 0.5f;

// An empty answer means no fault. With an obstacle attached, the two must agree; without one, the
// piece must bear no trace of having been covered.
std::string_view WhatIsWrongWithObstacleOf(const BaseGem& gem) {
    if (const BaseObstacleObject* obstacle = gem.obstacleObject) {
        if (obstacle->IsDestroy) return "has an obstacle that is gone";
        if (!obstacle->Skin()) return "has an obstacle without a sprite";
        if (obstacle->LocksPiece() && gem.switchable) return "has slipped from its obstacle's grip";
        // The obstacle keeps a cell of its own, which has to follow the piece whenever the piece
        // moves.
        return obstacle->GridCell() == gem.GridCell() ? "" : "has an obstacle of another cell";
    }
    // A piece whose type is itself the obstacle colour is a blocker by nature; one that merely
    // wears that colour should have an obstacle attached.
    const bool isBlocker = gem.color == GEM_TYPE::OBSTACLE_COLOR && gem.color != gem.getType();
    if (gem.hasObstacle || isBlocker || !gem.isRender) return "is still covered by an obstacle that is gone";
    // The model says whether this kind of piece can be swapped at all, so a lock counts as a fault
    // only where the model would allow a swap.
    return !gem.switchable && gem.getModel()->switchable ? "is locked by nothing" : "";
}

/// Empty if nothing is.
std::string_view WhatIsWrongWith(const GemContainer& gems, Cell cell) {
    // The order matters: the null test guards every later read, and the checks on sprites come
    // after those on the piece's own state.
    const BaseGem* gem = gems.getGemAt(cell);
    if (!gem) return "is empty";
    if (gem->isDestroy || gem->health <= 0) return "holds a piece that is gone";
    if (gem->GridCell() != cell) return "holds a piece of another cell";
    // The grid stores a type code beside the piece, and the two must be changed together.
    if (gems.getGemInfo(cell.row, cell.col) != GemContainer::TypeCodeOf(*gem))
        return "has another type than its piece";
    // A negative destination means that the piece is not on its way anywhere.
    if (gem->Checked || gem->isSelect || gem->holdingEngine || gem->destination >= 0)
        return "holds a busy piece";
    // Skip blocks pass here, before the checks that require a sprite.
    if (gem->getType() == GEM_TYPE::SKIP_BLOCK) return {};

    if (!gem->skin()) return "holds a piece without a sprite";
    if (gem->IsShown() != gem->isRender || gem->skin()->opacity < 1) return "shows its piece wrongly";
    // The expected place is worked out from the cell asked about, so a fall or swap that stopped
    // short shows up here.
    if ((gem->ScreenPosition() - t_util::ToScreen(cell)).Length() > kPixelTolerance)
        return "has its sprite elsewhere";
    return WhatIsWrongWithObstacleOf(*gem);
}

/// The sprites of the pieces, each told from every other sprite of the board in about one look: the board
/// is audited after every turn.
class SkinSet {
public:
    // Null stands for a free slot and so cannot be stored. A skin that is already in the set ends
    // the search at its own slot and is written over itself.
    void Insert(const SceneObject* skin) {
        if (!skin) return;
        std::size_t slot = SlotOf(skin);
        while (_slots[slot] && _slots[slot] != skin) slot = Next(slot);
        _slots[slot] = skin;
    }
    // Probing from the sprite's first slot, a free slot proves absence, because Insert would have
    // used it. This holds as long as nothing is removed from the set.
    [[nodiscard]] bool Contains(const SceneObject* sprite) const {
        for (std::size_t slot = SlotOf(sprite); _slots[slot]; slot = Next(slot)) {
            if (_slots[slot] == sprite) return true;
        }
        return false;
    }

private:
    /// At most half full, so that a search soon meets an empty slot.
    static constexpr std::size_t kSlots = std::bit_ceil(2 * kAllCells.size());
    // Keeps just as many top bits as a slot number needs: with 256 slots the shift is 64 - 8 = 56,
    // which leaves 0 to 255. The slot count has to be a power of two for this.
    static constexpr int kShift = std::numeric_limits<std::uint64_t>::digits - std::countr_zero(kSlots);

    static std::size_t SlotOf(const SceneObject* sprite) {
        // Fibonacci hashing spreads addresses that differ only in their low bits.
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
        // The product wraps at 64 bits on purpose; its high bits depend on all the lower bits of
        // the address, so they are the ones kept.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(sprite) * kGolden) >> kShift);
    }
    static std::size_t Next(std::size_t slot) { return (slot + 1) % kSlots; }

    // The braces set every slot to null, which both searches need in order to stop.
    std::array<const SceneObject*, kSlots> _slots{};
};

// Works in two passes: gathers the skins of all pieces in the grid, hidden rows included, then
// looks for a child of the tile container that is not among them. Children without a sprite
// renderer are passed over.
const SceneObject* FindStraySprite(const GameEngine& engine) {
    SkinSet skins;
    for (const BaseGem* gem : engine.Gems().getGems()) {
        if (gem) skins.Insert(gem->skin());
    }
    for (const SceneObject* sprite : engine.TileContainer()->Children()) {
        // Most are skins, which are the quickest to tell.
        if (skins.Contains(sprite)) continue;
        // Obstacles, ice and the frame of a picked piece have sprites of their own.
        const bool isOfPiece = !sprite->name.starts_with("O_") && !sprite->name.starts_with("I_") &&
                               !sprite->name.starts_with("e_") && sprite->GetComponent<SpriteRenderer>();
        if (isOfPiece) return sprite;
    }
    return nullptr;
}

// The marks follow a fixed order. A piece of type A and colour B with health 2 that cannot be
// swapped reads "A/B:2!"; a plain healthy one reads just "A".
std::string DrawPiece(const BaseGem* gem) {
    if (!gem) return "-";
    std::string text = gem->getType();
    if (!gem->color.empty() && gem->color != text) text += "/" + gem->color;
    if (gem->health != 1) text += fmt::format(":{}", gem->health);
    if (gem->obstacleObject) text += "+" + gem->obstacleObject->getModel()->gem_type;
    if (!gem->switchable) text += '!';
    if (gem->Checked || gem->destination >= 0) text += '*';
    return text;
}

}  // namespace

// Meant for a board at rest: during a cascade, holds and busy pieces are normal and would be
// reported.
std::optional<std::string> FindViolation(const GameEngine& engine) {
    if (GAME_STATE->HOLD_ENGINE != 0) return fmt::format("{} holds are left", GAME_STATE->HOLD_ENGINE);
    if (engine.RxCurMove().Value() < 0) return "the moves are negative";

    for (const Cell cell : kVisibleCells) {
        const std::string_view fault = WhatIsWrongWith(engine.Gems(), cell);
        // Each fault is worded to finish this sentence, as in "the cell at row 3, column 4 is
        // empty".
        if (!fault.empty()) return fmt::format("the cell at row {}, column {} {}", cell.row, cell.col, fault);
    }
    if (const SceneObject* stray = FindStraySprite(engine))
        return fmt::format("the sprite {} belongs to no piece", stray->name);
    return std::nullopt;
}

// Relies on kAllCells running row by row, since the row label and the line break hang on the first
// and last column. A piece longer than 17 characters is not cut but pushes the rest of its row to
// the right.
std::string DrawBoard(const GameEngine& engine) {
    std::string text;
    for (const Cell cell : kAllCells) {
        if (cell.col == 0) text += fmt::format("{:>2}", cell.row);
        text += fmt::format(" {:<17}", DrawPiece(engine.Gems().getGemAt(cell)));
        if (cell.col == Config::COL - 1) text += '\n';
    }
    return text;
}

}  // namespace glacet::bot
