/*
 * Ties a controller to the elements of its template and passes its closing on to the container.
 */
#include "framework/ui/UiBase.h"

#include "framework/ui/UiContainer.h"
#include "platform/ui/Button.h"

namespace glacet {

UiBase::UiBase(UiContext* context) : uiContext(context) {
    // The test comes first because GetUi would log an error for a template without a close button.
    // OnCloseButton is virtual, so a later click reaches the override although the base
    // constructor subscribes.
    if (IsExistUi(kCloseButtonKey)) GetUi<Button>(kCloseButtonKey)->OnClick.Add(this, &UiBase::OnCloseButton);
}

void UiBase::Close() {
    // The container is set after construction, so closing from a constructor does nothing.
    if (_container) _container->Exit();
}

bool UiBase::IsExistUi(std::string_view bindKey) const {
    return uiContext && uiContext->IsExist(bindKey);
}

void UiBase::OnClick(std::string_view buttonName, std::function<void()> handler) {
    Element<Button>(buttonName)->OnClick.Add(this, std::move(handler));
}

SceneObject* UiBase::MakeBlank() const {
    // Under an inactive parent, so that the controller cannot show it.
    SceneObject* root = uiContext && uiContext->IsAlive() ? &uiContext->Object() : nullptr;
    return SceneObject::Create("Blank", SceneObject::Create("Missing", root, false));
}

}  // namespace glacet
