/// Streams of values, as thin layers over `Event`. A class keeps a `Subject` or a `ReactiveProperty` and
/// hands it out as an `Observable`, which can only be listened to.
#pragma once

#include <functional>
#include <utility>

#include "platform/reactive/Event.h"

namespace glacet {

template <class T>
class Observable {
public:
    using Callback = std::function<void(const T&)>;

    virtual ~Observable() = default;

    Subscription Subscribe(Lifetime owner, Callback onNext) {
        if (_isOver) return {};
        Subscription subscription = _next.Add(std::move(owner), onNext);
        Greet(onNext);
        return subscription;
    }

    template <class Object, MemberFunction Method>
    Subscription Subscribe(Object* object, Method method) {
        return Subscribe(Lifetime(object), [object, method](const T& value) { (object->*method)(value); });
    }

    /// Runs when the stream completes, with or without a value before; at once if it is already over.
    void WhenCompleted(Lifetime owner, std::function<void()> onCompleted) {
        if (_isOver) return onCompleted();
        _completed.Add(std::move(owner), std::move(onCompleted));
    }

    [[nodiscard]] bool HasObservers() const { return _next.HasHandlers(); }

protected:
    void Publish(const T& value) const { _next.Raise(value); }

    void Finish(bool tellSubscribers) {
        if (std::exchange(_isOver, true)) return;
        _next.Clear();
        if (tellSubscribers) _completed.Raise();
    }

private:
    virtual void Greet(const Callback&) const {}

    Event<const T&> _next;
    Event<> _completed;
    bool _isOver = false;
};

/// Passes each value to those who are subscribed at that moment.
template <class T>
class Subject final : public Observable<T> {
public:
    void OnNext(const T& value) const { this->Publish(value); }
    void OnCompleted() { this->Finish(true); }
    /// Ends the stream without telling anybody.
    void Dispose() { this->Finish(false); }
};

/// A value that tells a new subscriber what it is, and all of them when it changes.
template <class T>
class ReactiveProperty final : public Observable<T> {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    [[nodiscard]] const T& Value() const { return _value; }

    void Set(T value) {
        if (value == _value) return;
        _value = value;
        this->Publish(value);
    }

private:
    void Greet(const typename Observable<T>::Callback& onNext) const override { onNext(T(_value)); }

    T _value{};
};

}  // namespace glacet
