/*
 * Greys controls that are not interactable and animates the squash of pressable ones. No animation
 * runs between frames: a press or release records the time and the squash at that moment, and
 * `Adjust` computes the current squash from them whenever a placement is asked for.
 */
#include "platform/ui/Control.h"

#include "platform/anim/Ease.h"
#include "platform/core/Clock.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

constexpr Vec2 kFullSquash{0.06f, 0.1f};
constexpr double kPressSeconds = 0.06;
constexpr double kReleaseSeconds = 0.18;

}  // namespace

void Control::Configure(const Properties& properties) {
    _isInteractable = properties.Bool("interactable", true);
    _greys = properties.Bool("greys", true);
}

void Control::Adjust(Placement& placement) const {
    if (!_isInteractable && _greys) placement.isGrey = true;
}

void Pressable::Configure(const Properties& properties) {
    Control::Configure(properties);
    _squashes = properties.Bool("squashes", true);
}

// The transform is left alone, for tweens and layouts to use.
void Pressable::Adjust(Placement& placement) const {
    Control::Adjust(placement);
    // Other placements keep the full size, so the squash changes nothing but the drawing.
    if (!_squashes || !placement.isForDrawing) return;
    const Vec2 shrinkage = kFullSquash * Squash();
    // Moving by the centre times the shrinkage keeps the centre still: at x = 50 with 0.06, 50 *
    // 0.94 + 3 is 50 again.
    placement.toWorld =
        placement.toWorld * Affine::Of(placement.rect.Center() * shrinkage, 0, Vec2{1, 1} - shrinkage);
}

void Pressable::OnPress(Vec2) {
    SetPressed(true);
}

void Pressable::OnRelease(bool isTap) {
    SetPressed(false);
    if (isTap) OnTap();
}

float Pressable::Squash() const {
    const double progress =
        (Clock::Current().RealTime() - _changeTime) / (_isPressed ? kPressSeconds : kReleaseSeconds);
    const float goal = _isPressed ? 1 : 0;
    if (progress >= 1) return goal;
    // `OutBack` overshoots, so a released control swells slightly past its full size before it
    // settles.
    return Lerp(_squashAtChange, goal,
                Eased(_isPressed ? Ease::OutQuad : Ease::OutBack, static_cast<float>(progress)));
}

void Pressable::SetPressed(bool isPressed) {
    // Must come first, as `Squash` still needs the old time and state. A release 0.03 s into a
    // press starts from 0.75, not from 1, and so does not jump.
    _squashAtChange = Squash();
    _changeTime = Clock::Current().RealTime();
    _isPressed = isPressed;
}

}  // namespace glacet
