/// Arithmetic on one premultiplied pixel, two channels at a time.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace glacet {

/// Weights run from 0 to 256, so that dividing by the whole is a shift.
inline constexpr unsigned kFullWeight = 256;
inline constexpr Pixel kEvenChannels = 0x00ff00ff;

constexpr unsigned WeightOf(unsigned channel) {
    return channel + (channel >> 7);
}

constexpr Pixel Mixed(Pixel from, Pixel to, unsigned weight) {
    const unsigned rest = kFullWeight - weight;
    const Pixel even = (from & kEvenChannels) * rest + (to & kEvenChannels) * weight;
    const Pixel odd = (from >> 8 & kEvenChannels) * rest + (to >> 8 & kEvenChannels) * weight;
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

constexpr Pixel Faded(Pixel pixel, unsigned weight) {
    return Mixed(0, pixel, weight);
}

/// The same colour as 0xAARRGGBB with straight alpha.
constexpr Pixel PremultipliedPixel(Pixel straight) {
    return Faded(straight | kOpaqueBlack, WeightOf(straight >> 24));
}

constexpr Pixel Over(Pixel front, Pixel back) {
    return front + Faded(back, kFullWeight - WeightOf(front >> 24));
}

constexpr Pixel Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        // Never negative, so adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<Pixel>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

}  // namespace glacet
