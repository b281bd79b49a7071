/*
 * Moves the object by the change in board offset since its last move. The event for a completed
 * board records the starting offset and permits moves, and a change to a state other than play
 * forbids them.
 */
#include "ads/layout/InGameReplacementForBanner.h"

#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void InGameReplacementForBanner::OnEnable() {
    auto& events = Inject<IGameEventManager>();
    events.RegisterEvent<InGameBoardSettingCompletedEvent>(_whileEnabled, [this](const auto&) {
        _canUpdate = true;
        _bannerHeight = BannerUtils::BoardOffset();
    });
    events.RegisterEvent<SceneChangedEvent>(_whileEnabled, [this](const SceneChangedEvent& change) {
        if (change.State != State::Play) _canUpdate = false;
    });
    _banner.Listen();
}

void InGameReplacementForBanner::OnDisable() {
    _whileEnabled.Restart();
    _banner.StopListening();
    _banner.StopWaiting();
}

void InGameReplacementForBanner::UpdateSafeArea() {
    if (!_canUpdate) return;
    const float offset = BannerUtils::BoardOffset();
    Vec3& position = Object().transform.position;
    // Only the difference is added: an offset that goes from 0 to 150 lifts the object by 150, and
    // a second call at 150 leaves it there.
    position = {position.x, position.y + offset - _bannerHeight, 0};
    _bannerHeight = offset;
}

}  // namespace glacet
