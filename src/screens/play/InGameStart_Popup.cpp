/*
 * Fills the banner's goal slots from the engine's clear conditions, then waits out a fixed time in
 * a coroutine and closes.
 */
#include "screens/play/InGameStart_Popup.h"

#include "board/engine/GameEngine.h"
#include "screens/widgets/UiMissionGoalSlot.h"

namespace glacet {
namespace {

constexpr double kSecondsShown = 1.5;

}  // namespace

void InGameStart_Popup::Init() {
    const auto* param = GetParam<InGameStartParam>();
    if (!param) return;
    // Each slot is given the goal's whole total, not a current count.
    UiMissionGoalSlot::FillPopup(*this, param->engine->clearConditionBoard().Items,
                                 [](const auto& slot, const auto& goal) { slot.Init(goal, goal.Total); });
}

Routine InGameStart_Popup::CoCountdown() {
    co_await Seconds(kSecondsShown);
    Close();
}

}  // namespace glacet
