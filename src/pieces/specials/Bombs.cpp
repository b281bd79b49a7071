#include "pieces/specials/Bombs.h"

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "board/view/BlockAnim.h"
#include "board/view/t_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {

std::string_view CodeOf(Lines lines) {
    switch (lines) {
        case Lines::Row: return GEM_TYPE::HORIZONTAL_BOMB;
        case Lines::Column: return GEM_TYPE::VERTICAL_BOMB;
        default: return GEM_TYPE::CRUCIFY_BOMB;
    }
}

}  // namespace

std::string BombSprite(Lines lines, std::string_view color) {
    // A bomb without a colour of its own is drawn under its code.
    if (!GEM_TYPE::IsColor(color)) return std::string(CodeOf(lines));
    const std::string_view prefix =
        lines == Lines::Row ? "HorrizonBomb_" : (lines == Lines::Column ? "Bomb_" : "CrucifyBomb_");
    return std::string(prefix).append(color);
}

std::string Bomb::SpriteKey() const {
    return _stage == Stage::Spent ? color : BombSprite(_lines, color);
}

void Bomb::pop(bool /*stop*/, bool /*special*/, bool /*showEffect*/) {
    ++GLOBAL_QV->isTouchGem;
    // A bomb that goes off by itself stands in its own blast, which pops it again.
    if (isDestroy || _stage == Stage::Firing) return;

    if (_stage == Stage::Armed && GridCell().IsVisible()) Fire();
    // The turn waits for every piece that it pops, also for one that has nothing to fire.
    completeDestroyBomb();
    gemEventPopFunc();
}

void Bomb::Fire() {
    engine->removeHint();
    Unlist();
    _stage = Stage::Firing;
    engine->PlaySound(SOUND_TYPE::ITEM_EXPLODE);
    LineBlast(engine).Walk(GridCell(), _lines).Fire(color);
    _stage = Stage::Spent;

    Arrows().Shoot(engine, ScreenPosition(), _lines);
    engine->PlaySound(SoundOf(_lines));
    ShowSpent();
}

void Bomb::ShowSpent() {
    if (health <= 0) {
        Disappear();
    } else if (skin() && GEM_TYPE::IsColor(color)) {
        t_util::ChangeSprite2(skin(), SpriteKey());
        auto* pulse = skin()->GetComponent<BlockAnim>();
        pulse->ChangeName();
        pulse->SetEnabled(false);
    }
}

}  // namespace glacet
