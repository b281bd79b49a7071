/// The servers' source of chance and of check values.
#pragma once

#include <cstdint>

#include <fmt/format.h>

namespace glacet::standin::backend {

/// A well-mixed number that depends on nothing but `values`. The servers draw their chances with it in
/// place of a generator, so an outcome does not depend on the order in which unrelated requests arrive.
/// It is not cryptography.
template <class... Values>
std::uint64_t Hash(const Values&... values) {
    constexpr std::uint64_t kOffset = 0xcbf29ce484222325;
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15;
    constexpr int kFold = 29;

    std::uint64_t hash = kOffset;
    for (const char letter : (fmt::format("{}|", values) + ...)) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * kMultiplier;
        hash ^= hash >> kFold;
    }
    return hash;
}

/// A number from 0 to `bound` - 1, chosen by `values`.
template <class... Values>
int Draw(int bound, const Values&... values) {
    return static_cast<int>(Hash(values...) % static_cast<std::uint64_t>(bound));
}

}  // namespace glacet::standin::backend
