#include "framework/ui/BackButton.h"

#include <vector>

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
        const bool isReachable = Pointer::ControlAt(object.WorldRect().Center()) == button;
        return isReachable && button->IsInteractable() ? button : nullptr;
    }
    return nullptr;
}

}  // namespace

void BackButton::Update() {
    if (!Input::KeyPressed("Escape")) return;
    if (Button* button = ReachableCloseButton()) {
        Button::OnAnyClick().Raise(*button);
        button->OnClick.Raise();
    }
}

}  // namespace glacet
