/*
 * Shapes the progress of a movement and evaluates values along keyframes. Curve::Parse accepts a
 * text as a whole or not at all, and leaves keys that are in order of time and never empty.
 * Curve::At depends on both: it searches the keys by halves, then blends the two neighbours with
 * Eased.
 */
#include "platform/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In the order of the enumerators of Ease, because ParseEase casts the index found here; a new
// ease has to go into both at the same place.
constexpr std::array<std::string_view, 11> kEaseNames{"linear",  "inQuad",    "outQuad",   "inOutQuad",
                                                      "inCubic", "outCubic",  "inOutSine", "inBack",
                                                      "outBack", "outBounce", "outElastic"};

float Square(float t) {
    return t * t;
}

// Goes backwards before it goes forwards: at t = 0.5 the result is about -0.088.
float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// A fall, and three hops that each last half as long as the one before.
float OutBounce(float t) {
    // Stretches time so that the fall takes 1 and the hops 1, 0.5 and 0.25, together 2.75. Each
    // hop is a parabola that is 1 at both ends; the first dips to 1 - 0.25 = 0.75 at its middle.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const auto hop = [x](float middle, float halfLength) {
        return 1 + Square(x - middle) - Square(halfLength);
    };
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes both ends exact for every ease; the elastic formula alone would give about 1.0005 at t
    // = 1. Between the ends a result may still leave the range 0 to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * Square(1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Square(1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    const auto* found = std::ranges::find(kEaseNames, name);
    if (found == kEaseNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kEaseNames.begin());
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    if (const auto constant = ParseFloat(text)) return Curve(*constant);

    Curve curve;
    // The constructor has put in a key at time 0, which is not part of the text.
    curve._keys.clear();
    for (const std::string& word : SplitWords(text)) {
        const auto fields = Split(word, ':');
        if (fields.size() != 2 && fields.size() != 3) return std::nullopt;
        const auto time = ParseFloat(fields[0]);
        const auto value = ParseFloat(fields[1]);
        const auto ease = fields.size() == 3 ? ParseEase(fields[2]) : Ease::Linear;
        if (!time || !value || !ease) return std::nullopt;
        // Equal times are allowed and make a jump: with "0:1 0.5:1 0.5:3" the value at 0.5 is
        // already 3.
        if (!curve._keys.empty() && *time < curve._keys.back().time) return std::nullopt;
        curve._keys.push_back({*time, *value, *ease});
    }
    if (curve._keys.empty()) return std::nullopt;
    return curve;
}

float Curve::At(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.value;
    // Here last.time <= time < next->time, so the divisor is never 0. For "0:8 0.4:56:outCubic" at
    // 0.2 the share 0.5 is eased to 0.875, which gives 8 + 48 * 0.875 = 50.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace glacet
