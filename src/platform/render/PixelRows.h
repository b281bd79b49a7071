/// Arithmetic on rows of premultiplied pixels, four at a time, in the compiler's portable vectors.
/// Only the compositor includes this.
#pragma once

#include <cstring>

#include "platform/render/PixelMath.h"

namespace glacet::rows {

inline constexpr int kLanes = 4;

using Quad = Pixel __attribute__((vector_size(16)));
/// Every second channel of a quad, with room for a product.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));

inline Quad Load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void Store(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

inline Quad Repeated(Pixel value) {
    return Quad{value, value, value, value};
}

/// Blue and red; green and alpha.
inline Channels Even(Quad quad) {
    return Channels(quad) & 0xff;
}
inline Channels Odd(Quad quad) {
    return Channels(quad) >> 8;
}

/// Takes products of channels and weights.
inline Quad Join(Channels even, Channels odd) {
    return Quad(even >> 8 | (odd & 0xff00));
}

/// Gives each pixel's weight to both of its channels.
inline Channels Spread(Quad weights) {
    return Channels(weights | weights << 16);
}

inline Channels WeightsOf(Channels channels) {
    return channels + (channels >> 7);
}

inline Quad Mix(Quad from, Quad to, Channels weights) {
    const Channels rest = static_cast<std::uint16_t>(kFullWeight) - weights;
    return Join(Even(from) * rest + Even(to) * weights, Odd(from) * rest + Odd(to) * weights);
}

inline Quad Multiply(Quad quad, Quad tint) {
    return Join(Even(quad) * WeightsOf(Even(tint)), Odd(quad) * WeightsOf(Odd(tint)));
}

/// The surface is opaque, and rounding must not make it otherwise.
inline Quad BlendOver(Quad front, Quad back) {
    const Channels rest = static_cast<std::uint16_t>(kFullWeight) - WeightsOf(Spread(front >> 24));
    return (front + Join(Even(back) * rest, Odd(back) * rest)) | kOpaqueBlack;
}

inline Quad BlendAdd(Quad front, Quad back) {
    const Bytes sum = Bytes(front) + Bytes(back);
    return Quad(sum | Bytes(sum < Bytes(back)));
}

/// `out[i] = combine(a[i], b[i])`. It touches nothing beyond `count`, and `out` may be `a` or `b`.
template <class Combiner>
void Combine(const Pixel* a, const Pixel* b, Pixel* out, int count, Combiner combine) {
    int i = 0;
    for (; i + kLanes <= count; i += kLanes) Store(out + i, combine(Load(a + i), Load(b + i)));
    for (; i < count; ++i) out[i] = combine(Repeated(a[i]), Repeated(b[i]))[0];
}

}  // namespace glacet::rows
