/// The one multicast event. Handlers run in the order added, from a snapshot taken when the event is raised:
/// one added or removed meanwhile counts from the next time. A handler whose owner has died never runs.
///
///     gem.onCompleteEvent.Add(this, &GameEngine::OnPopped);
///     button.OnClick.Add(this, [this] { Close(); });
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Lifetime.h"

namespace glacet {

namespace detail {

/// Tells handlers apart by object and method, whatever their types.
struct HandlerKey {
    template <class Method>
    static HandlerKey Of(const Owner* object, Method method) {
        HandlerKey key{object};
        static_assert(sizeof method == sizeof key.method);
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }
    bool operator==(const HandlerKey&) const = default;

    const Owner* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};
};

struct Handler {
    Lifetime owner;
    HandlerKey key;
};

/// Copy-on-write, so that a snapshot costs one reference count and survives the event itself.
class HandlerList {
public:
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Add(std::shared_ptr<Handler> handler);
    void RemoveLast(const HandlerKey& key);
    void Clear() { _handlers.reset(); }
    [[nodiscard]] bool HasLiveHandler() const;
    [[nodiscard]] std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }
    /// The handler if it is the only one, or null. It can be held in place of a snapshot, so that it takes
    /// itself off without the list being copied, as many do when they are called.
    [[nodiscard]] std::shared_ptr<Handler> Single() const {
        return _handlers && _handlers->size() == 1 ? _handlers->front() : nullptr;
    }

private:
    Handlers& Edit();

    std::shared_ptr<Handlers> _handlers;
};

}  // namespace detail

/// Ends one handler ahead of its owner. Dropping a subscription does not end it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Handler> handler) : _handler(std::move(handler)) {}

    /// Takes effect at once, also in the middle of a raise.
    void Dispose();

private:
    std::weak_ptr<detail::Handler> _handler;
};

template <class Method>
concept MemberFunction = std::is_member_function_pointer_v<Method>;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Lifetime owner, Callback callback) {
        return Insert({std::move(owner), {}}, std::move(callback));
    }

    /// Adding the same object and method twice makes two entries.
    template <class T, MemberFunction Method>
    Subscription Add(T* object, Method method) {
        // The method is called through the key, since a callback that held it would be too big to keep
        // without an allocation of its own.
        auto entry = Keep(Entry{
            {Lifetime(object), detail::HandlerKey::Of(object, method)}, {}, object, &CallMethod<T, Method>});
        _handlers.Add(entry);
        return Subscription(entry);
    }

    /// Takes off the latest entry of that object and method, if there is one.
    template <class T, MemberFunction Method>
    void Remove(T* object, Method method) {
        _handlers.RemoveLast(detail::HandlerKey::Of(object, method));
    }

    void Clear() { _handlers.Clear(); }
    [[nodiscard]] bool HasHandlers() const { return _handlers.HasLiveHandler(); }

    void Raise(Args... args) const {
        if (const auto single = _handlers.Single()) return Run(*single, args...);
        const auto snapshot = _handlers.Snapshot();
        if (!snapshot) return;
        for (const auto& handler : *snapshot) Run(*handler, args...);
    }

private:
    struct Entry : detail::Handler {
        Callback callback;
        /// For a method: its object, and what calls the method that the key holds.
        const void* object = nullptr;
        void (*callMethod)(const Entry&, Args...) = nullptr;
    };

    /// From the heap: a pool of freed blocks of our own gained nothing beyond the noise of a benchmark
    /// (ARCHITECTURE.md, rule 4), and handed a block used after it was freed to its next owner unseen.
    static std::shared_ptr<Entry> Keep(Entry entry) { return std::make_shared<Entry>(std::move(entry)); }

    template <class T, class Method>
    static void CallMethod(const Entry& entry, Args... args) {
        Method method;
        std::memcpy(&method, entry.key.method.data(), sizeof method);
        (static_cast<T*>(const_cast<void*>(entry.object))->*method)(args...);
    }

    static void Run(const detail::Handler& handler, Args... args) {
        if (!handler.owner.IsAlive()) return;
        const auto& entry = static_cast<const Entry&>(handler);
        if (entry.callMethod) {
            entry.callMethod(entry, args...);
        } else {
            entry.callback(args...);
        }
    }

    Subscription Insert(detail::Handler handler, Callback callback) {
        auto entry = Keep(Entry{std::move(handler), std::move(callback)});
        _handlers.Add(entry);
        return Subscription(entry);
    }

    detail::HandlerList _handlers;
};

/// One stored callback that does nothing when it is empty or its owner has died.
///
///     param.yesCallback = {this, [this] { Buy(); }};
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    Action(Lifetime owner, std::function<void(Args...)> callback)
        : _owner(std::move(owner)), _callback(std::move(callback)) {}
    template <class T, MemberFunction Method>
    Action(T* object, Method method)
        : Action(Lifetime(object), [object, method](Args... args) { (object->*method)(args...); }) {}

    explicit operator bool() const { return _callback && _owner.IsAlive(); }

    void operator()(Args... args) const {
        // A copy runs, for the callback may overwrite this very action.
        if (*this) decltype(_callback){_callback}(args...);
    }

private:
    Lifetime _owner;
    std::function<void(Args...)> _callback;
};

}  // namespace glacet
