/*
 * Compares the screen's size with the last one seen on each update and, after a change, turns the
 * safe rectangle into anchors.
 */
#include "framework/sdk/SafeArea.h"

#include <utility>

#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void SafeArea::Update() {
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) ApplyAnchors();
}

void SafeArea::ApplyAnchors() {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    Transform& panel = Object().transform;
    // Anchors are fractions of the screen: 100 to 1900 on a height of 2000 gives 0.05 to 0.95.
    panel.anchorMin = {safe.Min().x / screen.x, safe.Min().y / screen.y};
    panel.anchorMax = {safe.Max().x / screen.x, safe.Max().y / screen.y};
}

}  // namespace glacet
