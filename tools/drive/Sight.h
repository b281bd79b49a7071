/// What the driver can see of the app. Looking changes nothing and takes no time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UiType.h"
#include "platform/core/Math.h"
#include "platform/storage/JsonFwd.h"

namespace glacet {
class SceneObject;
}

namespace glacet::Driver {

/// Of the elements of that name whose centre is on the screen, the one drawn last; or null.
const SceneObject* TopmostElement(std::string_view name);
/// The centres of all active elements of that name, to the nearest pixel, on the screen or not.
std::vector<Vec2> CentresOf(std::string_view name);

/// A control that a tap at its centre would reach, and that would take the tap.
struct Button {
    std::string name;
    Vec2 centre;
};
/// The interactable controls whose centres are in view and uncovered, from front to back.
std::vector<Button> Buttons();

/// From back to front, those behind a popup included.
std::vector<std::string> VisibleTexts();

bool IsOpen(UiType type);
bool IsLoading();
/// The debug console, while it is open, covers the screen down to the bottom rows of the board.
bool IsConsoleOpen();

/// The members "app", "ui", "loading", "player" and "board". The last two are null while there is none.
Json AppState();

}  // namespace glacet::Driver
