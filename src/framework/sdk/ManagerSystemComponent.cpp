/*
 * Drives the declared services through the component's lifecycle. `Awake` collects the
 * declarations, has them made and pre-initializes them. The later callbacks go through `Tell`,
 * which looks each service up in the shared registry and calls it if it has the matching
 * interface.
 */
#include "framework/sdk/ManagerSystemComponent.h"

#include <algorithm>

namespace glacet::Ombrix {

template <class Interface, class... Args>
void Manager::ManagerSystemComponent::Tell(Interface* Service::*view, void (Interface::*operation)(Args...),
                                           Args... args) {
    for (const auto& info : _managerInfoTable) {
        // Looked up afresh on each call, so a lazy service joins in once it is made. One first
        // requested after `Start` is ticked but gets neither `PreInitialize` nor `Initialize`.
        const Service* service = Instance().Find(*info->To);
        if (service && service->*view) ((service->*view)->*operation)(args...);
    }
}

void Manager::ManagerSystemComponent::Awake() {
    DeclareManagers();
    // Making waits until all are declared, since `SetLazy` has an effect only before
    // `CreateInstance` reads the info.
    for (const auto& info : _managerInfoTable) Instance().CreateInstance(*info);
    Tell(&Service::preInitializable, &IPreInitializable::PreInitialize);
}

void Manager::ManagerSystemComponent::Start() {
    Tell(&Service::initializable, &IInitializable::Initialize);
}

void Manager::ManagerSystemComponent::Update() {
    Tell(&Service::tick, &ITick::Tick);
}

void Manager::ManagerSystemComponent::OnApplicationFocus(bool hasFocus) {
    Tell(&Service::focus, &IApplicationFocus::OnApplicationFocus, hasFocus);
}

void Manager::ManagerSystemComponent::OnApplicationPause(bool isPaused) {
    Tell(&Service::pause, &IApplicationPause::OnApplicationPause, isPaused);
}

void Manager::ManagerSystemComponent::OnApplicationQuit() {
    Tell(&Service::quit, &IApplicationQuit::OnApplicationQuit);
}

void Manager::ManagerSystemComponent::OnDestroy() {
    // All disposing is done before the first removal, so a `Dispose` can still reach the other
    // services by key.
    Tell(&Service::disposable, &IDisposable::Dispose);
    for (const auto& info : _managerInfoTable) Instance().RemoveInstance(*info->To);
}

bool Manager::ManagerSystemComponent::IsDeclared(const std::type_info& key) const {
    return std::ranges::any_of(_managerInfoTable, [&](const auto& info) { return *info->To == key; });
}

std::shared_ptr<ManagerCreationInfo> Manager::ManagerSystemComponent::Declare(ManagerCreationInfo info) {
    // A repeated key gets a blank info outside the table, so `SetLazy` on it changes nothing.
    if (IsDeclared(*info.To)) return std::make_shared<ManagerCreationInfo>();
    return _managerInfoTable.emplace_back(std::make_shared<ManagerCreationInfo>(std::move(info)));
}

}  // namespace glacet::Ombrix
