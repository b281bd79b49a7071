/// The only kind of global variable there is: made when first touched, and destroyed with the runtime, so
/// that every runtime starts from the same values.
///
///     inline RuntimeLocal<Flags> FLAGS;
///     FLAGS->isReady = true;
#pragma once

#include <functional>
#include <memory>

namespace glacet {

/// Runs when the current runtime ends, after the scene is gone; the latest first.
void AtRuntimeEnd(std::function<void()> cleanUp);

template <class T>
class RuntimeLocal {
public:
    T& operator*() { return _value ? *_value : Make(); }
    T* operator->() { return &**this; }

private:
    T& Make() {
        auto value = std::make_shared<T>();
        _value = value.get();
        AtRuntimeEnd([this, value]() mutable {
            value.reset();
            _value = nullptr;
        });
        return *_value;
    }

    T* _value = nullptr;
};

}  // namespace glacet
