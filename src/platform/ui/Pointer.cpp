/*
 * Turns each frame's touch state into calls on one control and one scroll view. `Dispatch` passes
 * the touch to a `Gesture`, which finds both targets when the finger comes down and keeps them
 * until it lifts. The control gets the press and the drags until the view starts to scroll, which
 * releases it without a tap. The gesture lives in `state`, so it carries over from frame to frame.
 */
#include "platform/ui/Pointer.h"

#include "platform/core/Clock.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"

namespace glacet::Pointer {
namespace {

/// How far the finger may wander, as a share of the screen's width, before a press becomes a drag.
constexpr float kDragThreshold = 0.018f;

// Starts at the object itself and climbs; a disabled component is passed over in favour of one
// further up.
template <class T>
T* NearestEnabled(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        T* found = object->GetComponent<T>();
        if (found && found->IsEnabled()) return found;
    }
    return nullptr;
}

/// One touch, from the moment that the finger comes down.
class Gesture {
public:
    // Lets go of whatever an earlier touch still holds. The gliding test must come before `Grab`,
    // which stops the glide. A control that is not interactable still ends the search, so the
    // press does not pass to one above it, but the view can be dragged all the same.
    void Begin(Vec2 point) {
        Release(false);
        _start = _last = point;
        const SceneObject* touched = TopmostAt(point);
        _view = NearestEnabled<ScrollView>(touched);
        auto* control = NearestEnabled<Control>(touched);
        // A finger that catches a moving list is not meant for whatever happened to pass under it.
        const bool isCatching = _view && _view->IsGliding();
        if (_view) _view->Grab();
        if (!control || !control->IsInteractable() || isCatching) return;
        _control = control;
        control->OnPress(point);
    }

    // `_last` stays at the start until scrolling begins, so the content then catches up: on a
    // screen 1000 wide the threshold is 18, and a first step of 20 drags by all 20.
    void Move(Vec2 point) {
        if (!_isScrolling && _view && StartsScrolling(point - _start)) {
            _isScrolling = true;
            ReleaseControl(false);
        }
        if (_control) _control->OnDrag(point);
        if (_isScrolling && _view) _view->Drag(point - std::exchange(_last, point));
    }

    // Also runs in frames without a touch; with no control held, the scene is not searched.
    void End(Vec2 point) { Release(_control && _control->IsInteractable() && ControlAt(point) == _control); }

private:
    [[nodiscard]] bool StartsScrolling(Vec2 movement) const {
        if (_control && _control->KeepsDrag()) return false;
        return movement.Length() > kDragThreshold * Screen::Size().x && _view->IsAlong(movement);
    }

    void Release(bool isTap) {
        _isScrolling = false;
        if (ScrollView* view = std::exchange(_view, nullptr)) view->LetGo();
        ReleaseControl(isTap);
    }

    // The handle is emptied before the call, so a control hears of its release once.
    void ReleaseControl(bool isTap) {
        if (Control* control = std::exchange(_control, nullptr)) control->OnRelease(isTap);
    }

    Handle<Control> _control;
    Handle<ScrollView> _view;
    Vec2 _start;
    Vec2 _last;
    bool _isScrolling = false;
};

struct State {
    Gesture gesture;
    std::int64_t dispatchedFrame = -1;
};

RuntimeLocal<State> state;

// The upright bounds in the world are tested first; the test in the visual's own space then
// settles the matter for a rotated one.
bool Catches(const PlacedVisual& placed, Vec2 point) {
    const Placement& placement = placed.placement;
    return placed.visual->blocksTouches && placement.sortingOrder && placement.clip.Contains(point) &&
           placement.toWorld.Apply(placement.rect).Contains(point) &&
           placement.rect.Contains(placement.toWorld.Inverse().Apply(point));
}

}  // namespace

SceneObject* TopmostAt(Vec2 point) {
    // Only what lies in a canvas catches the finger, and placing the whole scene is dear.
    if (!Canvas::AnyExists()) return nullptr;
    const Visual* found = FrontmostVisual([point](const PlacedVisual& each) { return Catches(each, point); });
    return found ? &found->Object() : nullptr;
}

Control* ControlAt(Vec2 point) {
    return NearestEnabled<Control>(TopmostAt(point));
}

bool IsOverUi() {
    return TopmostAt(Input::Pointer()) != nullptr;
}

// The frame number is stored before anything is called, so a nested or repeated call in the same
// frame returns at once.
void Dispatch() {
    const std::int64_t frame = Clock::Current().FrameCount();
    if (std::exchange(state->dispatchedFrame, frame) == frame) return;

    const Vec2 point = Input::Pointer();
    if (Input::TouchBegan()) {
        state->gesture.Begin(point);
    } else if (Input::Touch()) {
        state->gesture.Move(point);
    } else {
        state->gesture.End(point);
    }
    if (Input::Wheel() == 0) return;
    if (auto* view = NearestEnabled<ScrollView>(TopmostAt(point))) view->Turn(Input::Wheel());
}

}  // namespace glacet::Pointer
