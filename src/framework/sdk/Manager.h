/// The SDK's own registry of services, one for each key type, apart from the game's injection container.
/// A `ManagerSystemComponent` declares services; they are registered for as long as it lives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "framework/sdk/Lifecycle.h"

namespace glacet::Ombrix {

/// A registered object, seen as its key type and as each lifecycle interface that it has.
struct Service {
    template <class Key>
    static Service Of(std::shared_ptr<Key> object) {
        Service service;
        if constexpr (std::is_polymorphic_v<Key>) {
            service.preInitializable = dynamic_cast<IPreInitializable*>(object.get());
            service.initializable = dynamic_cast<IInitializable*>(object.get());
            service.tick = dynamic_cast<ITick*>(object.get());
            service.focus = dynamic_cast<IApplicationFocus*>(object.get());
            service.pause = dynamic_cast<IApplicationPause*>(object.get());
            service.quit = dynamic_cast<IApplicationQuit*>(object.get());
            service.disposable = dynamic_cast<IDisposable*>(object.get());
        }
        service.object = std::move(object);
        return service;
    }

    std::shared_ptr<void> object;
    IPreInitializable* preInitializable = nullptr;
    IInitializable* initializable = nullptr;
    ITick* tick = nullptr;
    IApplicationFocus* focus = nullptr;
    IApplicationPause* pause = nullptr;
    IApplicationQuit* quit = nullptr;
    IDisposable* disposable = nullptr;
};

/// One declared service.
struct ManagerCreationInfo {
    /// A lazy service is made when it is first asked for.
    void SetLazy(bool lazy) { Lazy = lazy; }

    /// The class to make, and the key to register it under.
    const std::type_info* From = nullptr;
    const std::type_info* To = nullptr;
    /// Holds the constructor's arguments. Empty for a service that was given ready-made.
    std::function<Service()> create;
    bool Lazy = false;
};

class Manager {
public:
    class ManagerSystemComponent;

    static Manager& Instance();

    /// Null for a key that is neither registered nor declared lazy.
    template <class Key>
    static Key* Get() {
        return static_cast<Key*>(Instance().Resolve(typeid(Key)));
    }

    /// A lazy service counts only once it has been made.
    template <class Key>
    static bool Has() {
        return Instance().Find(typeid(Key)) != nullptr;
    }

    /// Each leaves a key that is already taken as it is.
    void AddInstance(const std::type_info& key, Service service);
    void CreateInstance(const ManagerCreationInfo& info);
    void RemoveInstance(const std::type_info& key);

private:
    [[nodiscard]] const Service* Find(const std::type_info& key) const;
    void* Resolve(const std::type_info& key);
    void CreateInstantInternal(const ManagerCreationInfo& info);

    std::map<std::type_index, Service> _managerTable;
    std::map<std::type_index, ManagerCreationInfo> _lazyManagerTable;
};

}  // namespace glacet::Ombrix
