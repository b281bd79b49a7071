/// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace glacet {

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The runtime's generator. An object that wants its own takes `Random::Shared().Fork()`.
    static Random& Shared();
    Random Fork() { return Random(Next()); }

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace glacet
