#include "pieces/specials/Wildcard.h"

#include <utility>

#include "board/data/GemType.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "framework/app/GLOBAL_QV.h"
#include "pieces/specials/ColorClear.h"
#include "pieces/specials/CombineGemFactory.h"

namespace glacet {

void Wildcard::pop(bool /*stop*/, bool /*special*/, bool /*showEffect*/) {
    if (isDestroy) return;
    if (std::exchange(_isPopped, true)) {
        // Hit again while it swirls: the turn waits for this pop too.
        completeDestroyBomb();
    } else {
        bombPop();
    }
}

void Wildcard::bombPop() {
    ++GLOBAL_QV->isTouchGem;
    engine->removeHint();

    const Vec2 centre = ScreenPosition();
    engine->PlaySound(SOUND_TYPE::WILDCARD_SWIRL);
    ShowSwirl(centre);
    engine->HoldTurnFor(ColorClear::kSwirlSeconds, [this] { sehffleComplete(); });
    Unlist();

    // Without a colour, or with none from a bomb that has no colour of its own.
    if (!GEM_TYPE::IsColor(_color)) _color = DrawColor(*_container);
    completeDestroyBomb();
    ColorClear{_color, centre, this}.Fire(engine, _factory);
    gemEventPopFunc();
}

void Wildcard::sehffleComplete() {
    _container->removeGem(this);
    if (std::exchange(GLOBAL_QV->isTutorialLvl5_2, false)) GLOBAL_QV->bShowpopup = false;
}

}  // namespace glacet
