/*
 * Reads the colour of the tapped gem and passes it to the colour search for the preview or to
 * `ColorClear` for the blast.
 */
#include "pieces/tools/ColorBomb.h"

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/view/t_util.h"
#include "pieces/specials/ColorClear.h"

namespace glacet {

GemList ColorBomb::Area(Cell cell) const {
    return PiecesOfColor(*_obj.gemContainer, ColorAt(cell));
}

void ColorBomb::pop(Cell cell) {
    _obj.engine->removeHint();
    // The colour is copied into the `ColorClear` before it fires, so it no longer depends on the
    // tapped gem, which may be among those cleared.
    ColorClear{ColorAt(cell), t_util::ToScreen(cell)}.Fire(_obj.engine, _obj.combineGemFactory);
}

double ColorBomb::playEffect(Vec2 screenPosition) {
    _obj.engine->PlaySound(SOUND_TYPE::WILDCARD_SWIRL);
    ShowSwirl(screenPosition);
    return ColorClear::kSwirlSeconds;
}

std::string ColorBomb::ColorAt(Cell cell) const {
    const BaseGem* target = _obj.gemContainer->getGemAt(cell);
    return target ? target->color : std::string();
}

}  // namespace glacet
