/*
 * Keeps one number, the offset from the start of the content, and places the content from it.
 * Dragging may take the offset beyond the ends and builds up a velocity; once the view is let go,
 * `LateUpdate` glides on with that velocity and springs back. `SetOffset`, used by the wheel and
 * `Reveal` too, stops any glide and stays within the ends. All of these pass through `MoveTo`.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

/// Rates are per second; lengths and speeds in units.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestingSpeed = 12;
constexpr float kRestingOvershoot = 0.3f;
/// Beyond an end the content follows the finger only this much.
constexpr float kResistance = 0.35f;
constexpr float kWheelStep = 110;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

void ScrollView::Configure(const Properties& properties) {
    ReadDirection(properties);
    SetContent(properties.Object("content"));
}

void ScrollView::ReadDirection(const Properties& properties) {
    enum class Direction { Vertical, Horizontal };
    _isHorizontal =
        properties.Choice<Direction>("direction", {"vertical", "horizontal"}) == Direction::Horizontal;
    _isReversed = properties.Bool("reversed");
}

void ScrollView::SetContent(SceneObject* content) {
    _content = content;
    // Named in full so that a derived class's version does not run: a list being configured asks
    // for no cells yet.
    ScrollView::ShowContent();
}

// With y upwards, a vertical view runs along (0, -1), or (0, 1) when reversed.
Vec2 ScrollView::Forward() const {
    return (_isHorizontal ? Vec2{1, 0} : Vec2{0, -1}) * (_isReversed ? -1.0f : 1.0f);
}

float ScrollView::LengthOf(const SceneObject& object) const {
    Vec2 size = object.LocalRect().Size();
    return Along(size);
}

float ScrollView::MaxOffset() const {
    return _content ? std::max(LengthOf(*_content) - LengthOf(Object()), 0.0f) : 0;
}

float ScrollView::Overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, MaxOffset());
}

bool ScrollView::IsGliding() const {
    return std::abs(_velocity) > kRestingSpeed;
}

// The pivot and anchors go to the edge where the content starts: for (0, -1) the pivot is (0.5,
// 1), the top. The length is read first, because `sizeDelta` is then cleared to stretch the child
// across.
void ScrollView::PlaceAlong(SceneObject& child, float distance) const {
    Transform& transform = child.transform;
    const float length = Along(transform.sizeDelta);
    transform.pivot = Vec2{0.5f, 0.5f} - Forward() / 2;
    transform.anchorMin = {0, 0};
    transform.anchorMax = {1, 1};
    Along(transform.anchorMin) = Along(transform.anchorMax) = Along(transform.pivot);
    transform.sizeDelta = {};
    Along(transform.sizeDelta) = length;
    transform.position = AtDepth(Forward() * distance, 0);
}

void ScrollView::ShowContent() {
    if (_content) PlaceAlong(*_content, -_offset);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

// The event comes after the content is placed, and only if the offset differs.
void ScrollView::MoveTo(float offset) {
    const bool hasMoved = std::exchange(_offset, offset) != offset;
    ShowContent();
    if (hasMoved) OnScrolled.Raise(offset);
}

void ScrollView::Reveal(const SceneObject& object) {
    const Vec2 centre = Object().LocalToWorld().Inverse().Apply(object.WorldRect().Center());
    SetOffset(_offset + Dot(centre - Object().LocalRect().Center(), Forward()));
}

bool ScrollView::IsAlong(Vec2 movement) const {
    return (std::abs(movement.x) > std::abs(movement.y)) == _isHorizontal;
}

void ScrollView::Grab() {
    _isHeld = true;
    _velocity = 0;
}

// Called for every frame of a drag, so a finger that rests before it lifts leaves the content at rest.
void ScrollView::Drag(Vec2 movement) {
    const Affine fromWorld = Object().LocalToWorld().Inverse();
    // Taking off the origin leaves a direction without the view's position. The sign makes the
    // content follow the finger: 10 up in a vertical view raises the offset by 10.
    float step = -Dot(fromWorld.Apply(movement) - fromWorld.origin, Forward());
    // Splits the step at the end: from offset 5, a step of -25 has -5 inside and -20 beyond, which
    // gives -5 - 20 * 0.35 = -12. A step back from beyond an end counts in full.
    const float inside =
        std::clamp(_offset + step, std::min(_offset, 0.0f), std::max(_offset, MaxOffset())) - _offset;
    step = inside + (step - inside) * kResistance;

    const auto seconds = static_cast<float>(Clock::Current().RealDeltaTime());
    if (seconds > 0) _velocity = Lerp(step / seconds, _velocity, std::exp(-kSpeedSmoothing * seconds));
    MoveTo(_offset + step);
}

// The sign moves the content the same way on the screen whether or not the view is reversed.
void ScrollView::Turn(float notches) {
    SetOffset(_offset + notches * kWheelStep * (_isReversed ? 1.0f : -1.0f));
}

void ScrollView::LateUpdate() {
    if (_isHeld) return ShowContent();
    Glide(static_cast<float>(Clock::Current().RealDeltaTime()));
}

// Friction grows beyond an end, while the overshoot shrinks by its own rate: at 1/60 s, 20 becomes
// about 15.8. The exponentials keep the pace much the same at any frame rate, and a small
// remainder is dropped so that the motion ends.
void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot();
    _velocity *= std::exp(-(overshoot == 0 ? kFriction : kFrictionBeyondEnds) * seconds);
    if (!IsGliding()) _velocity = 0;
    const float end = std::clamp(_offset, 0.0f, MaxOffset());
    const float left =
        std::abs(overshoot) < kRestingOvershoot ? 0 : overshoot * std::exp(-kSpringRate * seconds);
    MoveTo(end + left + _velocity * seconds);
}

}  // namespace glacet
