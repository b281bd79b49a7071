/*
 * Walks the same lines through the tapped cell for the preview, the blast and the arrows, all as
 * `Direction` says.
 */
#include "pieces/tools/IcePick.h"

#include "board/data/GemType.h"
#include "pieces/specials/ColorClear.h"

namespace glacet {

Lines IcePick::Direction() const {
    // The model must be set before this is asked. Any kind but the horizontal pick gives a column.
    return _model->gem_type == GEM_TYPE::M_HORIZONTAL_PICK ? Lines::Row : Lines::Column;
}

GemList IcePick::Area(Cell cell) const {
    return LineBlast(_obj.engine).Walk(cell, Direction()).Reached();
}

void IcePick::pop(Cell cell) {
    LineBlast(_obj.engine).Walk(cell, Direction()).Fire(DrawColor(*_obj.gemContainer));
}

double IcePick::playEffect(Vec2 screenPosition) {
    Arrows().Shoot(_obj.engine, screenPosition, Direction());
    return Arrows::kSeconds;
}

}  // namespace glacet
