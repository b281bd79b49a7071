/// The dependency-injection container. Installers bind classes to their interfaces; users ask for an
/// interface with `Inject<T>()`. The container owns what it makes, until the runtime ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/reactive/EventTable.h"

namespace glacet {

/// A class bound with this is made, and initialised, by `Container::Start`.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// What the container made is disposed, the latest first, before any of it is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Container {
public:
    static Container& Current();
    ~Container();

    /// One shared `T`, made when it is first asked for, as itself or as any of `Interfaces`. Its constructor
    /// may call `Inject`. A later binding of a type replaces an earlier one.
    template <class T, class... Interfaces>
    void BindSingle() {
        BindProvider<T, Interfaces...>([this] { return Keep(std::make_shared<T>()); });
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            _initializers.emplace_back([this] { Resolve<T>().Initialize(); });
        }
    }

    /// An object that the container is to own.
    template <class T, class... Interfaces>
    T& BindOwned(std::shared_ptr<T> object) {
        T* kept = Keep(std::move(object));
        BindInstance<T, Interfaces...>(kept);
        return *kept;
    }

    /// An object that somebody else owns and that lives as long as the app, such as a component.
    template <class T, class... Interfaces>
    void BindInstance(std::type_identity_t<T>* object) {
        BindProvider<T, Interfaces...>([object] { return object; });
    }

    /// The same, but `provide` is called, once, when the object is first asked for.
    template <class T, class... Interfaces>
    void BindProvider(std::function<std::type_identity_t<T>*()> provide) {
        Bind(typeid(T), [provide = std::move(provide)]() -> void* { return provide(); });
        (Bind(typeid(Interfaces), [this]() -> void* { return static_cast<Interfaces*>(&Resolve<T>()); }),
         ...);
    }

    template <class T>
    [[nodiscard]] T* TryResolve() {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Asking for what is not bound is a programmer's mistake, and fatal.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Require(typeid(T)));
    }

    /// Initialises what has been bound since the last call, in the order of binding.
    void Start();

private:
    struct Binding {
        std::function<void*()> provide;
        void* object = nullptr;
        bool isBeingMade = false;
    };

    template <class T>
    T* Keep(std::shared_ptr<T> object) {
        if constexpr (std::is_base_of_v<IDisposable, T>) _disposables.push_back(object.get());
        _owned.push_back(object);
        return object.get();
    }

    void Bind(const std::type_info& type, std::function<void*()> provide);
    void* Find(const std::type_info& type);
    void* Require(const std::type_info& type);

    std::map<std::type_index, Binding> _bindings;
    std::vector<std::function<void()>> _initializers;
    std::vector<IDisposable*> _disposables;
    std::vector<std::shared_ptr<void>> _owned;
};

template <class T>
T& Inject() {
    return Container::Current().Resolve<T>();
}

/// Carries signals, which are records told apart by their type, between classes that do not know each other.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        _declared.emplace_back(typeid(Signal));
    }

    /// Add to it to listen, raise it to fire. A signal that was never declared is a programmer's mistake.
    template <class Signal>
    Event<const Signal&>& Of() {
        RequireDeclared(typeid(Signal));
        return _events.Of<Signal>();
    }

private:
    void RequireDeclared(const std::type_info& signal) const;

    std::vector<std::type_index> _declared;
    EventTable _events;
};

}  // namespace glacet
