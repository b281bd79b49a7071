/// Keeps a counter of the level raised for as long as it, or a copy of it, exists; above all the count of
/// effects that the turn waits for. Keep one as a member, or capture it in the callback that ends the effect:
/// it then lets go also when the callback is dropped.
///
///     gem->SlideTo(target, seconds).OnComplete([gem, hold = engine->HoldTurn()] { ... });
#pragma once

#include <utility>

#include "platform/core/Lifetime.h"

namespace glacet {

class Hold {
public:
    /// Holds nothing.
    Hold() = default;
    /// The counter is not touched once `level` has ended, so a late release cannot reach the next level.
    Hold(Lifetime level, int& counter) : _level(std::move(level)), _counter(&counter) { Add(1); }
    Hold(const Hold& other) : _level(other._level), _counter(other._counter) { Add(1); }
    Hold(Hold&& other) noexcept
        : _level(std::move(other._level)), _counter(std::exchange(other._counter, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(_level, other._level);
        std::swap(_counter, other._counter);
        return *this;
    }
    ~Hold() { Add(-1); }

    [[nodiscard]] bool IsHeld() const { return _counter && _level.IsAlive(); }
    /// A second call does nothing.
    void Release() { *this = {}; }

private:
    void Add(int amount) {
        if (IsHeld()) *_counter += amount;
    }

    Lifetime _level;
    int* _counter = nullptr;
};

}  // namespace glacet
