/*
 * Gathers the bind entries of a template as it wakes and forwards a request to close to the owning
 * container.
 */
#include "framework/ui/UiContext.h"

#include "framework/ui/UiContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/Properties.h"

namespace glacet {

void UiContext::Configure(const Properties& properties) {
    IsPopup = properties.Bool("IsPopup");
}

void UiContext::Awake() {
    for (Component* component : Object().GetComponentsInChildren<Component>()) {
        auto* binder = dynamic_cast<IUiBind*>(component);
        // This must be done before the controller is constructed, for its constructor already
        // looks for the close button.
        if (binder && component->Object().IsActiveInHierarchy()) binder->BindUiComponent(_context);
    }
}

void UiContext::Close() const {
    // Without a container, or once this component is dead, there is nothing to close.
    if (Container && IsAlive()) Container->Exit();
}

void UiContext::ReportWrongClass(std::string_view bindKey, const std::type_info& wanted) {
    LogError("UICompConText / Get() / BindKey {} is no {}", bindKey, ShortTypeName(wanted));
}

}  // namespace glacet
