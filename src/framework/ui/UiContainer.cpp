#include "framework/ui/UiContainer.h"

#include "framework/ui/UiMgr.h"
#include "platform/scene/Template.h"

namespace glacet {

UiContainer::UiContainer(UiMgr& manager, UiType type, UiContainer* parent)
    : _manager(manager), _type(type), _parentContainer(parent) {}

UiContainer& UiContainer::AddSubContainer(UiType type, ControllerFactory make,
                                          std::shared_ptr<IUiParam> uiParam) {
    // The child joins before its controller runs, which may open popups over it or close it again.
    UiContainer& child = *_subContainers.emplace_back(std::make_shared<UiContainer>(_manager, type, this));
    child.CreateUi(make, std::move(uiParam));
    if (child.IsAlive()) child.OnOpenCallback();
    if (child.IsAlive()) child._mainUi->Enter();
    LogInfo("AddSubContainer / Parent: {} Name: {}",
            _parentContainer ? NameOf(_parentContainer->_type) : "None", NameOf(type));
    return child;
}

void UiContainer::CreateUi(ControllerFactory make, std::shared_ptr<IUiParam> uiParam) {
    CreateContext();
    _mainUi = make(_context);
    _mainUi->_container = this;
    if (uiParam && uiParam->GetOwnerType() == _type) _mainUi->UiParam = std::move(uiParam);
    _mainUi->Init();
}

void UiContainer::CreateContext() {
    const std::string_view path = TemplatePathOf(_type);
    if (path.empty()) return;

    SceneObject* instance = Instantiate(path, _manager._uiRoot);
    _context = instance ? instance->GetComponent<UiContext>() : nullptr;
    if (!_context) {
        // The controller gets an empty context, in which it finds nothing but comes to no harm.
        LogError("Template {}: it is missing, or has no UiContext on its root", path);
        if (!instance) instance = SceneObject::Create("", _manager._uiRoot);
        _context = instance->AddComponent<UiContext>();
    }
    _context->Container = this;
    instance->name = NameOf(_type);
    instance->transform.position = {};
    instance->transform.scale = {1, 1};
}

void UiContainer::Exit() {
    if (std::exchange(_isClosing, true)) return;
    CloseSubContainers();
    _mainUi->Exit();
    OnCloseCallback();
    // Either of those may have opened a popup over this very screen.
    CloseSubContainers();

    if (_context) _context->Object().SetActive(false);
    if (_parentContainer) _parentContainer->RemoveSubConatiner(*this);
    LogInfo("SubContainerCnt: {}", _subContainers.size());
    if (_context) _context->Object().Destroy();
    _mainUi->EndLifetime();
    EndLifetime();
}

void UiContainer::CloseSubContainers() {
    while (!_subContainers.empty()) {
        UiContainer& child = *_subContainers.back();
        child.Exit();
        // A child whose own closing led here is still in the list.
        RemoveSubConatiner(child);
    }
}

bool UiContainer::RemoveSubConatiner(const UiContainer& child) {
    const auto entry = std::ranges::find(_subContainers, &child, &std::shared_ptr<UiContainer>::get);
    if (entry == _subContainers.end()) return false;
    Runtime::Current().Retire(std::move(*entry));
    _subContainers.erase(entry);
    _manager.SetUiBlock(UiMgr::BlockerParentFor(ActiveContainer()));
    return true;
}

}  // namespace glacet
