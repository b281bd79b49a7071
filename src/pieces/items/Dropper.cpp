/*
 * Works in two taps, with `_color` as the state between them. The first tap on a suitable gem
 * stores its colour and plays a clip without committing; the second, on a gem of another colour,
 * commits, plays a clip and then recolours the gem. An unsuitable gem is refused, and one that
 * already has the stored colour is ignored.
 */
#include "pieces/items/Dropper.h"

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/view/c_util.h"

namespace glacet {

namespace {

constexpr double kDripSeconds = 0.5;
/// In board units, from the gem to the dropper that points at it.
constexpr Vec2 kDropperOffset{40, 40};

}  // namespace

bool Dropper::Takes(const BaseGem* gem) const {
    return IsColorSource(gem) && gem->color != _color;
}

void Dropper::OnTap(BaseGem* gem) {
    if (!IsColorSource(gem)) {
        Refuse(gem);
    } else if (_color.empty()) {
        _color = gem->color;
        Drip(gem, "E_Dropper", [] {});
    } else if (gem->color != _color) {
        Commit();
        Drip(gem, "E_Dropper_out", [this, gem] { Recolor(gem); });
    }
}

bool Dropper::IsColorSource(const BaseGem* gem) {
    return IsFree(gem) && GEM_TYPE::IsColor(gem->color) && gem->getType() != GEM_TYPE::WILDCARD &&
           !GEM_TYPE::IsCompound(gem->getType());
}

void Dropper::Drip(const BaseGem* gem, std::string_view clip, std::function<void()> next) {
    const Vec2 position = gem->ScreenPosition() + kDropperOffset * CONST_VALUE->ScreenScale;
    // The effect's name is built from `_color`, so `OnTap` must store the colour before the first
    // call.
    c_util::ShowEffectFor("E_Dropper_" + _color, clip, position, kDripSeconds);
    _engine->PlaySound(SOUND_TYPE::USE_DROPPER);
    PlayFor(kDripSeconds, std::move(next));
}

void Dropper::Recolor(BaseGem* gem) {
    _engine->activeButtton();
    // Tested again because the gem may have changed during the half second of the clip.
    if (IsColorSource(gem)) {
        gem->Select();
        _container->changeGemColorAt(gem->row, gem->col, _color);
    }
    if (_container->isStreak(gem->row, gem->col)) {
        _engine->StartEngine();
        _engine->checkCombo({gem});
    } else {
        _engine->justStopEngine();
    }
    Finish();
}

}  // namespace glacet
