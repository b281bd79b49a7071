#include "framework/ui/OpeningShield.h"

#include <algorithm>

#include "framework/ui/UiContainer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/device/Input.h"
#include "platform/ui/Pointer.h"

namespace glacet {
namespace {

/// The clip by which a popup's panel eases in. Other clips may play as the popup opens, such as one that
/// loops behind a reward, and the popup takes touches while they do.
constexpr std::string_view kEaseInClip = "Open";

double EaseInSeconds(const SceneObject& popup) {
    const std::vector<Animator*> animators = popup.GetComponentsInChildren<Animator>();
    const auto easing = std::ranges::find_if(
        animators, [](const Animator* each) { return each->IsPlayingClip(kEaseInClip); });
    return easing == animators.end() ? 0 : (*easing)->Duration();
}

}  // namespace

OpeningShield::OpeningShield(double easeInSeconds)
    : _easedInAt(Clock::Current().RealTime() + easeInSeconds - kTimeTolerance),
      _isFingerHeld(Input::Touch().has_value()) {
    blocksTouches = true;
}

void OpeningShield::Cover(const UiContainer& popup) {
    if (!popup.IsAlive() || !popup.isBlockBg || !popup.Context()) return;
    SceneObject& root = popup.Context()->Object();
    SceneObject* shield = SceneObject::Create("OpeningShield", &root);
    shield->transform.anchorMin = {0, 0};
    shield->transform.anchorMax = {1, 1};
    shield->AddComponent<OpeningShield>(EaseInSeconds(root));
}

const OpeningShield* OpeningShield::At(Vec2 point) {
    const SceneObject* topmost = Pointer::TopmostAt(point);
    return topmost ? topmost->GetComponent<OpeningShield>() : nullptr;
}

bool OpeningShield::Shields(const SceneObject& object) const {
    const SceneObject* popup = Object().Parent();
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each == popup) return true;
    }
    return false;
}

// Decided when a touch is looked up, so that the order of the frame's updates does not matter.
void OpeningShield::Adjust(Placement& placement) const {
    if (!IsShielding()) placement.rect = {};
}

void OpeningShield::Update() {
    if (!Input::Touch()) _isFingerHeld = false;
    if (!IsShielding()) Object().Destroy();
}

bool OpeningShield::IsShielding() const {
    return _isFingerHeld || Clock::Current().RealTime() < _easedInAt;
}

}  // namespace glacet
