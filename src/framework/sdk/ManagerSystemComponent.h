/// Declares SDK services, has them made when it wakes, and passes the app's lifecycle on to them in the order
/// of their declaration. Of two declarations of one key the first holds.
#pragma once

#include <memory>
#include <vector>

#include "framework/sdk/Manager.h"
#include "platform/scene/Component.h"

namespace glacet::Ombrix {

class Manager::ManagerSystemComponent : public Component {
protected:
    void Awake() override;
    virtual void DeclareManagers() = 0;

    /// The arguments are copied, and go to the constructor of `Class`.
    template <class Class, class Key = Class, class... Args>
    std::shared_ptr<ManagerCreationInfo> Register(Args... args) {
        return Declare({&typeid(Class), &typeid(Key),
                        [args...] { return Service::Of<Key>(std::make_shared<Class>(args...)); }});
    }

    template <class Key>
    void RegisterInstance(std::shared_ptr<std::type_identity_t<Key>> instance) {
        if (IsDeclared(typeid(Key))) return;
        Declare({&typeid(Key), &typeid(Key)});
        Instance().AddInstance(typeid(Key), Service::Of<Key>(std::move(instance)));
    }

    /// For an object that has another owner and outlives this component.
    template <class Key>
    void RegisterInstance(std::type_identity_t<Key>* instance) {
        RegisterInstance<Key>(std::shared_ptr<Key>(std::shared_ptr<void>(), instance));
    }

private:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    [[nodiscard]] bool IsDeclared(const std::type_info& key) const;
    std::shared_ptr<ManagerCreationInfo> Declare(ManagerCreationInfo info);

    template <class Interface, class... Args>
    void Tell(Interface* Service::*view, void (Interface::*operation)(Args...), Args... args);

    std::vector<std::shared_ptr<ManagerCreationInfo>> _managerInfoTable;
};

}  // namespace glacet::Ombrix
