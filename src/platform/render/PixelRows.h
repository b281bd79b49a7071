/// Arithmetic on rows of premultiplied pixels, eight at a time, in the compiler's portable vectors. Where the
/// processor has no registers that wide, each step is taken in two halves. Only the compositor includes this.
#pragma once

#include <cstring>

#include "platform/render/PixelMath.h"

namespace glacet::rows {

/// The pixels in a pack.
inline constexpr int kLanes = 8;

using Pack = Pixel __attribute__((vector_size(kLanes * sizeof(Pixel))));
/// Every second channel of a pack, with room for a product.
using Channels = std::uint16_t __attribute__((vector_size(kLanes * sizeof(Pixel))));
using Bytes = std::uint8_t __attribute__((vector_size(kLanes * sizeof(Pixel))));

inline Pack Load(const Pixel* pixels) {
    Pack pack;
    std::memcpy(&pack, pixels, sizeof pack);
    return pack;
}

inline void Store(Pixel* pixels, Pack pack) {
    std::memcpy(pixels, &pack, sizeof pack);
}

inline Pack Repeated(Pixel value) {
    return Pack{} + value;
}

/// Blue and red; green and alpha.
inline Channels Even(Pack pack) {
    return Channels(pack) & 0xff;
}
inline Channels Odd(Pack pack) {
    return Channels(pack) >> 8;
}

/// Takes products of channels and weights.
inline Pack Join(Channels even, Channels odd) {
    return Pack(even >> 8 | (odd & 0xff00));
}

/// Gives each pixel's weight to both of its channels.
inline Channels Spread(Pack weights) {
    return Channels(weights | weights << 16);
}

inline Channels WeightsOf(Channels channels) {
    return channels + (channels >> 7);
}

inline Pack Mix(Pack from, Pack to, Channels weights) {
    const Channels rest = static_cast<std::uint16_t>(kFullWeight) - weights;
    return Join(Even(from) * rest + Even(to) * weights, Odd(from) * rest + Odd(to) * weights);
}

inline Pack Multiply(Pack pack, Pack tint) {
    return Join(Even(pack) * WeightsOf(Even(tint)), Odd(pack) * WeightsOf(Odd(tint)));
}

/// The surface is opaque, and rounding must not make it otherwise.
inline Pack BlendOver(Pack front, Pack back) {
    const Channels rest = static_cast<std::uint16_t>(kFullWeight) - WeightsOf(Spread(front >> 24));
    return (front + Join(Even(back) * rest, Odd(back) * rest)) | kOpaqueBlack;
}

inline Pack BlendAdd(Pack front, Pack back) {
    const Bytes sum = Bytes(front) + Bytes(back);
    return Pack(sum | Bytes(sum < Bytes(back)));
}

/// `out[i] = combine(a[i], b[i])`. It touches nothing beyond `count`, and `out` may be `a` or `b`.
template <class Combiner>
void Combine(const Pixel* a, const Pixel* b, Pixel* out, int count, Combiner combine) {
    if (count < kLanes) {
        for (int i = 0; i < count; ++i) out[i] = combine(Repeated(a[i]), Repeated(b[i]))[0];
        return;
    }
    // The pack that ends the row may overlap the one before it, so it is worked out first, from pixels that
    // are still as they came.
    const int last = count - kLanes;
    const Pack end = combine(Load(a + last), Load(b + last));
    for (int i = 0; i < last; i += kLanes) Store(out + i, combine(Load(a + i), Load(b + i)));
    Store(out + last, end);
}

}  // namespace glacet::rows
