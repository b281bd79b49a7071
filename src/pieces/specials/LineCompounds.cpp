/*
 * Fires line blasts for compound gems, with `LineBlast` serving both the preview and the hits.
 * `DoubleBomb` takes one set of lines per stage, while its subclasses choose the lines, the
 * previewed area and the colour for wildcards. `CombineWildCrossBomb` has no stages and fires its
 * whole band in a single pop.
 */
#include "pieces/specials/LineCompounds.h"

#include <utility>

#include "board/engine/Contexts.h"
#include "board/engine/GameEngine.h"
#include "board/view/BlockAnim.h"
#include "board/view/t_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/specials/Bombs.h"
#include "pieces/specials/ColorClear.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {
constexpr int kBandWidth = 3;
}

void DoubleBomb::setObject(const a_object& obj) {
    TwoStageGem::setObject(obj);
    // These stand for a gem of the layout, which has no pair to take its colours from.
    _color1 = DrawColor(*_container);
    _color2 = DrawColor(*_container);
}

// This has to follow `setObject`, which would overwrite the pair's colours with drawn ones, and
// precede `setModel`, which builds the sprite from `_color1`.
void DoubleBomb::init(const a_object& obj) {
    _color1 = obj.gem2->color;
    _color2 = obj.gem->color;
}

std::string DoubleBomb::SpriteKey() const {
    return BombSprite(_firstLines, _color1);
}

void DoubleBomb::Fire(Stage stage) {
    const Lines lines = stage == Stage::First ? _firstLines : _secondLines;
    // From here on the gem shows the bomb of the second stage, which it stays on the board to
    // fire.
    if (stage == Stage::First) changeObject();

    LineBlast(engine).Walk(GridCell(), lines).Fire(WildcardColor());
    completeDestroyBomb();
    if (lines != Lines::Cross) engine->Trace("countcheck{}", stage == Stage::First ? 1 : 0);
    engine->PlaySound(SoundOf(lines));
    Arrows{.reach = Arrows::kReach * CONST_VALUE->ScreenScale}.Shoot(engine, ScreenPosition(), lines);
    gemEventPopFunc();
}

void DoubleBomb::changeObject() {
    t_util::ChangeSprite2(skin(), BombSprite(_secondLines, _color2));
    // Only a row bomb needs its pulse animation switched as well.
    if (_secondLines != Lines::Row) return;
    auto* pulse = skin()->GetComponent<BlockAnim>();
    pulse->type = BlockType::HorrizonBomb;
    pulse->ChangeName();
}

GemList CombineCrossBomb::Area() const {
    return LineBlast(engine).Walk(GridCell(), Lines::Cross).Reached();
}

// Each stage draws again, so wildcards hit by the two crosses may clear different colours.
std::string CombineCrossBomb::WildcardColor() const {
    return DrawColor(*_container);
}

GemList CombineHorizontalVertical::Area() const {
    // The row fires only after the gem has fallen, so the preview takes it from the row where the
    // gem is expected to land. The piece where both lines meet is listed once.
    const Cell landing{_container->getBottomRowOfBlast(row, col), col};
    return LineBlast(engine).Walk(GridCell(), Lines::Column).Walk(landing, Lines::Row).Reached();
}

void CombineWildCrossBomb::pop(bool /*stop*/, bool /*special*/, bool /*showEffect*/) {
    // The flag is set in the same step as it is tested, so a pop that arrives during the blast is
    // ignored and takes no second move.
    if (isDestroy || std::exchange(_isPopped, true)) return;
    engine->TakeMove();
    ++GLOBAL_QV->isTouchGem;
    Unlist();
    engine->removeHint();
    Band().Fire(DrawColor(*_container));

    engine->PlaySound(SoundOf(Lines::Cross));
    Arrows{.clip = "E_Horizontal"}.Shoot(engine, ScreenPosition(), Lines::Cross);
    // The closing event waits until the arrows have finished their flight, although the gem leaves
    // its cell at once.
    After(this, Seconds(Arrows::kSeconds), [this] { eventCloseFunc(); });
    _container->removeGem(this);
    gemEventPopFunc();
}

LineBlast CombineWildCrossBomb::Band() const {
    LineBlast blast(engine);
    for (int lane = 0; lane < kBandWidth; ++lane) {
        // `param1` shifts the band against the gem. At 1, the three lanes get the offsets -1, 0
        // and 1 and so centre on it.
        const int offset = lane - _model->param1;
        blast.Walk({row, col + offset}, Lines::Column).Walk({row + offset, col}, Lines::Row);
    }
    return blast;
}

}  // namespace glacet
