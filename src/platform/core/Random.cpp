/*
 * Steps a 64-bit state for each number and scales the result to a range; the shared generator
 * needs a current runtime.
 */
#include "platform/core/Random.h"

#include "platform/core/Runtime.h"

namespace glacet {

Random& Random::Shared() {
    return Runtime::Current()._random;
}

// SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the difference can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so `unit` stays below 1 instead of rounding up to it.
    const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return min + (max - min) * unit;
}

}  // namespace glacet
