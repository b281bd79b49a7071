/*
 * Turns Escape into a press of a close button: it walks the touchable visuals from the last placed
 * back to the first and raises the click events of the button it settles on.
 */
#include "framework/ui/BackButton.h"

#include <vector>

#include "framework/ui/OpeningShield.h"
#include "platform/device/Input.h"
#include "platform/render/Visual.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"

namespace glacet {
namespace {

Button* ReachableCloseButton() {
    std::vector<PlacedVisual> visuals;
    ArrangeVisuals(ArrangeFor::Touching, visuals);
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        const SceneObject& object = placed->visual->Object();
        auto* button = object.name == "Close_Button" ? object.GetComponent<Button>() : nullptr;
        if (!button) continue;
        const Vec2 centre = object.WorldRect().Center();
        // A popup that is still opening takes no touch, but the back key is none.
        const OpeningShield* shield = OpeningShield::At(centre);
        // Beneath a shield, a button counts only if it belongs to the popup that the shield
        // covers.
        const bool isReachable = shield ? shield->Shields(object) : Pointer::ControlAt(centre) == button;
        // The first close button met ends the search, usable or not, so Escape never skips a
        // disabled top popup to close one below it.
        return isReachable && button->IsInteractable() ? button : nullptr;
    }
    return nullptr;
}

}  // namespace

void BackButton::Update() {
    if (!Input::KeyPressed("Escape")) return;
    if (Button* button = ReachableCloseButton()) {
        // This goes first, before the button's own handlers can close the popup it belongs to.
        Button::OnAnyClick().Raise(*button);
        button->OnClick.Raise();
    }
}

}  // namespace glacet
