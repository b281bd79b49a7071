#include "bot/Pupil.h"

#include "board/tutorial/ScriptedStep.h"

namespace glacet::bot {

std::optional<Lesson> CurrentLesson() {
    if (!GLOBAL_QV->isTutorial) return std::nullopt;

    // For the steps that take a touch anywhere. No button of the overlay ever lies there.
    constexpr Cell kAnywhere{11, 3};
    const ScriptedStep* step = ScriptedStep::Pending();
    if (!step || step->IsArming()) return Lesson{{kAnywhere}};
    return Lesson{{step->cell, step->IsSwap() ? std::optional(step->partner) : std::nullopt},
                  step->CostsMove()};
}

}  // namespace glacet::bot
