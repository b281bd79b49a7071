/*
 * Gathers the pieces on a row, a column or both, and then hits them in one go. Callers chain
 * `Walk` calls to join several lines, and then either read `Reached` for a preview or call `Fire`
 * for the blast, so both follow the same rules. `Arrows` and `SoundOf` only accompany a blast and
 * have no say in what it hits.
 */
#include "pieces/specials/LineBlast.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {

struct Heading {
    Lines line;
    Vec2 direction;
    /// The clips point to the left.
    float degrees;
};

constexpr std::array<Heading, 4> kHeadings{{{Lines::Row, {1, 0}, 180},
                                            {Lines::Row, {-1, 0}, 0},
                                            {Lines::Column, {0, -1}, 90},
                                            {Lines::Column, {0, 1}, 270}}};

bool Includes(Lines lines, Lines line) {
    return lines == line || lines == Lines::Cross;
}

}  // namespace

LineBlast& LineBlast::Walk(Cell origin, Lines lines) {
    if (Includes(lines, Lines::Row)) {
        WalkLine(origin, kRight);
        // The opposite direction starts one cell further on, because the walk before it has
        // already covered the origin.
        WalkLine(origin + kLeft, kLeft);
    }
    if (Includes(lines, Lines::Column)) {
        WalkLine(origin, kDown);
        WalkLine(origin + kUp, kUp);
    }
    return *this;
}

void LineBlast::WalkLine(Cell from, Cell step) {
    for (Cell cell = from; cell.IsVisible(); cell = cell + step) {
        BaseGem* gem = _engine->Gems().getGemAt(cell);
        // Empty cells and pieces that cannot be hit are passed over and do not end the line.
        if (!gem || gem->Checked || !gem->canPop) continue;
        // Lines of chained walks can cross, and this keeps the shared piece from being hit twice.
        if (std::ranges::find(_reached, gem) == _reached.end()) _reached.push_back(gem);
        // The tyre is added before the line ends, so it takes the hit itself and shields what lies
        // behind it.
        if (gem->type == GEM_TYPE::OBSTACLE_WORN_TIRE) return;
    }
}

void LineBlast::Fire(std::string_view wildcardColor) const {
    GemList bucket = _reached;
    std::erase_if(bucket, [](const BaseGem* gem) { return GEM_TYPE::IsCompound(gem->getType()); });
    // The colour must be set before the pieces are destroyed, since a wildcard reads it when it
    // pops.
    for (BaseGem* gem : bucket) gem->setColor(wildcardColor);
    _engine->destroyGems(std::move(bucket), false);
}

void Arrows::Shoot(GameEngine* engine, Vec2 from, Lines lines) const {
    for (const Heading& heading : kHeadings) {
        if (!Includes(lines, heading.line)) continue;
        SceneObject* arrow = &t_util::PlayEffect(clip, from)->Object();
        t_util::setSprRotateZ(arrow, heading.degrees);
        // With a reach of 700, an arrow that leaves x = 100 for the right ends at x = 800, at the
        // same height.
        const Vec3 end = AtDepth(from + heading.direction * reach, t_util::DepthToZ(Depth::kEffect));
        Tween::Move(engine->Level(), arrow, end, kSeconds);
    }
}

std::string_view SoundOf(Lines lines) {
    if (lines == Lines::Cross) return SOUND_TYPE::CROSS_ARROW;
    return lines == Lines::Row ? SOUND_TYPE::HORIZONTAL_ARROW : SOUND_TYPE::VERTICAL_ARROW;
}

}  // namespace glacet
