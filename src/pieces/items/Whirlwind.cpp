/*
 * Shuffles at the first tap, even on an empty cell, and finishes 1.2 seconds later by a plain
 * timer, which unlike `PlayFor` does not itself pause input.
 */
#include "pieces/items/Whirlwind.h"

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/view/c_util.h"

namespace glacet {

namespace {
constexpr double kSpinSeconds = 1.2;
}

void Whirlwind::OnTap(BaseGem* /*gem*/) {
    _engine->shuffle(false, true);
    const Vec2 screen{CONST_VALUE->Screen_width, CONST_VALUE->Screen_height};
    c_util::ShowEffectFor("E_Propeller", "E_propeller", screen / 2, kSpinSeconds);
    _engine->PlaySound(SOUND_TYPE::USE_PROPELLER);
    Commit();
    After(this, Seconds(kSpinSeconds), [this] { Finish(); });
}

}  // namespace glacet
