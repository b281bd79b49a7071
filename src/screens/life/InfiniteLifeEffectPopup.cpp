/*
 * Plays the step between the notice's two pages as one coroutine, started on entry: show the
 * heart, fly it to the counter, switch the counter to infinite, then open page two. Without a
 * counter the flight and the switch are left out, but the second page still opens.
 */
#include "screens/life/InfiniteLifeEffectPopup.h"

#include "board/data/SoundType.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "screens/life/InfiniteLifeNoticePopup.h"
#include "screens/life/MathUtils.h"

namespace glacet {
namespace {

constexpr double kShowSeconds = 1.5;
/// From the heart's start to the point that bends its flight.
constexpr Vec3 kSwerve{-200, -200, 0};

}  // namespace

void InfiniteLifeEffectPopup::Init() {
    if (const auto* param = GetParam<Param>()) _counter = param->UiHudLife;
    _heartAnimator = Element<Animator>("Main");
    _heart = Element<SceneObject>("Heart");
}

Routine InfiniteLifeEffectPopup::OnEffectCoroutine() {
    CoreServices::Audio()->Play(SOUND_TYPE::OPEN_GATE);
    _heartAnimator->SetTrigger("Show");
    co_await Seconds(kShowSeconds);
    if (_counter) co_await MoveHeart();

    _heartAnimator->SetTrigger("Idle");
    _heart->SetActive(false);
    // Tested again because the counter may have gone while the coroutine was waiting.
    if (_counter) {
        _counter->PlayHeartJumpAnimation();
        _counter->SetInfiniteLife();
    }
    OnEffectFinished();
}

Routine InfiniteLifeEffectPopup::MoveHeart() {
    _heartAnimator->SetTrigger("ScaleUp");
    CoreServices::Audio()->Play(SOUND_TYPE::MOVE_NEXT_LEVEL);
    const Vec3 start = _heart->WorldPosition();
    const Vec3 end = _counter->GetHeartIconTransform().WorldPosition();
    // Time adds up in seconds, so the flight lasts about one second at any frame rate. The last
    // step may overshoot, say 0.99 + 0.02 = 1.01, but BezierCurve clamps it and the heart lands
    // exactly on the icon.
    for (float time = 0; time < 1;) {
        time += static_cast<float>(Clock::Current().DeltaTime());
        _heart->SetWorldPosition(QV::Utils::MathUtils::BezierCurve(time, start, start + kSwerve, end));
        co_await NextFrame();
    }
}

void InfiniteLifeEffectPopup::OnEffectFinished() {
    Close();
    InfiniteLifeNoticePopup::Open(InfiniteLifeNoticePopup::PopupType::Step02);
}

}  // namespace glacet
