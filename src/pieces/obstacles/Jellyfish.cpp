/*
 * Recolours the gem under the jellyfish. startTurn() arms the change and the first checkTurn()
 * after it spends it, even when the gem is unfit to change, so later checks in that move do
 * nothing.
 */
#include "pieces/obstacles/Jellyfish.h"

#include <utility>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"

namespace glacet {

namespace {
constexpr float kLift = 5;
}

Jellyfish::Jellyfish(const b_object& obj) : CoverObstacle(obj, kLift), _random(Random::Shared().Fork()) {}

void Jellyfish::checkTurn() {
    if (!std::exchange(_started, false) || !_gem) return;
    if (_gem->isDestroy || _gem->Checked || !GEM_TYPE::IsColor(_gem->color)) return;

    changeColor();
    _gem->normalToBright();
    _engine->checkCombo({_gem});
}

void Jellyfish::changeColor() {
    std::vector<std::string> colors = _container->getColors();
    if (colors.size() > 1) std::erase(colors, _gem->color);
    while (!colors.empty()) {
        // The last colour is taken only when no other is left.
        const auto drawn = colors.begin() + _random.Range(0, static_cast<int>(colors.size()) - 1);
        // The colour is set before it is tested, because isStreak() looks at the board. If every
        // colour makes a run, the last one drawn stays.
        _container->changeGemColorAt(_gem->row, _gem->col, *drawn);
        if (!_container->isStreak(_gem->row, _gem->col)) return;
        colors.erase(drawn);
    }
}

}  // namespace glacet
