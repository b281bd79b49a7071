/*
 * Keeps the outermost canvas's object as large as the screen, and works out the scale between
 * pixels and units. Nested canvases take their scale from the outermost one, whose scaler is the
 * one that counts. The screen's size is compared on every update, so a resize or rotation is
 * followed without an event.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Pointer.h"

namespace glacet {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    const Vec2 ratio{screen.x / referenceResolution.x, screen.y / referenceResolution.y};
    if (mode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (mode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blends the ratios as a weighted geometric mean. For 800 by 960 on a screen of 1600 by 2400
    // the ratios are 2 and 2.5: `match` 0 gives 2, 1 gives 2.5 and 0.5 gives about 2.24.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::Configure(const Properties& properties) {
    scaler = {properties.Vector("reference", scaler.referenceResolution),
              properties.Choice<ScreenMatchMode>("mode", {"match", "expand", "shrink"}),
              properties.Float("match")};
    sortingOrder = properties.Int("sortingOrder");
    overrideSorting = properties.Bool("overrideSorting");
    // Others measure themselves against the canvas as they wake, perhaps before it does.
    CoverScreen();
}

void Canvas::Adjust(Placement& placement) const {
    if (!placement.sortingOrder || overrideSorting) placement.sortingOrder = sortingOrder;
}

float Canvas::ScaleFactor() const {
    const Canvas* outer = Outer();
    return outer ? outer->ScaleFactor() : scaler.ScaleFor(Screen::Size());
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

const Canvas* Canvas::Outer() const {
    // The search starts at the parent, so that a canvas does not find itself.
    return Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Update() {
    if (_coveredScreen != Screen::Size()) CoverScreen();
    Pointer::Dispatch();
}

void Canvas::CoverScreen() {
    // Noted before the early return, or a nested canvas would come back here on every update.
    _coveredScreen = Screen::Size();
    if (Outer()) return;
    const float scale = ScaleFactor();
    // The size in units times the scale gives the screen's pixels again: 800 by 1200 at scale 2
    // covers 1600 by 2400.
    Object().transform = {
        .position = AtDepth(_coveredScreen / 2, 0), .scale = {scale, scale}, .sizeDelta = Size()};
}

}  // namespace glacet
