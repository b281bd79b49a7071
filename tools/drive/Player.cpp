/*
 * Acts on the app by queueing input and running frames so that the app takes it in. The waits here
 * all go through RunUntil, which looks at a condition between frames. Click joins the parts: it
 * waits until the element stands still and no opening shield lies over it, checks that a tap would
 * reach it, and taps its centre.
 */
#include "drive/Player.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "drive/Arguments.h"
#include "drive/Sight.h"
#include "framework/sdk/StringExtention.h"
#include "framework/ui/OpeningShield.h"
#include "platform/core/Runtime.h"
#include "platform/device/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/Pointer.h"

namespace glacet::Driver {
namespace {

/// Each request of a chain takes a frame, and no chain of the game is nearly this long.
constexpr double kLongestSettling = 0.5;
// Bounds each of the two waits in Click separately, so a click may take up to two seconds before
// it taps.
constexpr double kLongestSlide = 1;

void Frame() {
    Runtime::Current().Frame();
}

/// "escape" and "ESCAPE" are the key "Escape", and a few keys also go by another name.
std::string CapOf(std::string name) {
    static const std::map<std::string, std::string> kOtherNames{
        {"Backquote", "`"}, {"Enter", "Return"}, {"Esc", "Escape"}};
    // Brings each spelling to one form before the lookup: "ENTER" becomes "enter", then "Enter",
    // and the table makes it "Return". The letter is taken as unsigned because tolower is
    // undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    name = StringExtention::UppercaseFirst(name);
    const auto other = kOtherNames.find(name);
    return other == kOtherNames.end() ? name : other->second;
}

// An object counts as within itself, and null is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    while (object && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

void WaitWhileSliding(const std::string& name) {
    std::optional<std::vector<Vec2>> last;
    // The exchange returns the centres of the look before, while last already holds the new ones,
    // so two looks a frame apart are compared. The first look meets an empty optional, which
    // differs even from an empty list, so at least one frame runs. Something that never stops
    // moving is given up on after the limit, and the click goes ahead.
    RunUntil([&] { return std::exchange(last, CentresOf(name)) == last; }, kLongestSlide);
}

void RequireReachable(const SceneObject& element, Vec2 point) {
    const SceneObject* topmost = Pointer::TopmostAt(point);
    const Control* control = Pointer::ControlAt(point);
    // Lets a part of a button be clicked by its own name: the picture on top may be a sibling of
    // that part, but the tap still goes to the control that both belong to.
    const bool isOwnControl = control && control == element.GetComponentInParent<Control>();
    if (topmost && !isOwnControl && !IsWithin(topmost, element)) {
        throw CommandError(fmt::format("{} is covered by {}", element.name, topmost->name));
    }
    if (control && !control->IsInteractable()) throw CommandError(element.name + " is disabled");
}

}  // namespace

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    // Ending a tolerance early keeps a rounding error in the clock from costing one more frame.
    const double end = Clock::Current().RealTime() + seconds - kTimeTolerance;
    // The condition is asked before the time, so it gets one look even with 0 seconds, and another
    // after the last frame.
    while (!condition()) {
        if (Clock::Current().RealTime() >= end) return false;
        Frame();
    }
    return true;
}

void Settle() {
    // One quiet frame is not enough: a routine may send the next request a frame after the last reply.
    bool wasQuiet = false;
    const auto hasSettled = [&] {
        const bool isQuiet = !HttpClient::Current().IsBusy() && !Scene::Current().IsLoading();
        // True on the second quiet look in a row. The exchange must stand on the left, where it
        // runs at each look: behind the && it would be skipped on a busy one, and quiet, busy,
        // quiet would pass.
        return std::exchange(wasQuiet, isQuiet) && isQuiet;
    };
    RunUntil(hasSettled, kLongestSettling);
}

void Tap(Vec2 point) {
    Input::QueueTouchDown(point);
    Frame();
    Input::QueueTouchUp();
    Frame();
}

void Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Input::QueueTouchDown(from);
    Frame();
    for (int step = 1; step <= kSteps; ++step) {
        // From x = 0 to x = 80 the finger moves to 10, 20 and so on up to 80; the last factor is
        // exactly 1, so it lifts at the target. The cast keeps the division from being one of
        // integers, which would give 0 until the last step.
        Input::QueuePointerMove(from + (to - from) * (static_cast<float>(step) / kSteps));
        Frame();
    }
    Input::QueueTouchUp();
    Frame();
}

void PressKey(const std::string& key) {
    Input::QueueKey(CapOf(key), true);
    Frame();
    Input::QueueKey(CapOf(key), false);
    Frame();
}

void TypeText(std::string text) {
    Input::QueueText(std::move(text));
    Frame();
}

void Click(const std::string& name) {
    WaitWhileSliding(name);
    // A player waits, too, for a popup to open before pressing anything on it.
    const SceneObject* element = nullptr;
    // The element is looked up anew in each frame, since another of that name may have come to the
    // front. A missing one ends the wait at once and fails below; a shield that outlasts the limit
    // does not fail by itself.
    RunUntil(
        [&] {
            element = TopmostElement(name);
            return !element || !OpeningShield::At(element->WorldRect().Center());
        },
        kLongestSlide);
    if (!element) throw CommandError("there is no visible element " + name);
    const Vec2 centre = element->WorldRect().Center();
    RequireReachable(*element, centre);
    Tap(centre);
}

}  // namespace glacet::Driver
