#include "art/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

namespace glacet::art {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kAlphaMask = 0xff000000;

}  // namespace

Bitmap::Surface Bitmap::Own(SDL_Surface* surface) {
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Bitmap::Bitmap(int width, int height)
    : _surface(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(kFormat), kFormat))) {}

Bitmap::Bitmap(const std::filesystem::path& png)
    : _surface(Own(SDL_ConvertSurfaceFormat(Own(IMG_Load(png.c_str())).get(), kFormat, 0))) {}

int Bitmap::Width() const {
    return _surface->w;
}

int Bitmap::Height() const {
    return _surface->h;
}

std::span<std::uint32_t> Bitmap::Row(int y) const {
    const size_t stride = _surface->pitch / sizeof(std::uint32_t);
    return {static_cast<std::uint32_t*>(_surface->pixels) + y * stride, static_cast<size_t>(Width())};
}

bool Bitmap::IsOpaque() const {
    std::uint32_t common = kAlphaMask;
    for (int y = 0; y < Height() && common == kAlphaMask; ++y) {
        for (const std::uint32_t pixel : Row(y)) common &= pixel;
    }
    return common == kAlphaMask;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int padding) {
    for (int y = -padding; y < source.Height() + padding; ++y) {
        const std::span from = source.Row(std::clamp(y, 0, source.Height() - 1));
        const std::span to = Row(top + y).subspan(left - padding, source.Width() + 2 * padding);
        std::ranges::fill(to.first(padding), from.front());
        std::ranges::copy(from, to.begin() + padding);
        std::ranges::fill(to.last(padding), from.back());
    }
}

void Bitmap::BleedColours() {
    for (int y = 0; y < Height(); ++y) {
        const std::uint32_t* above = Row(std::max(y - 1, 0)).data();
        const std::uint32_t* below = Row(std::min(y + 1, Height() - 1)).data();
        std::uint32_t* row = Row(y).data();
        const int last = Width() - 1;
        for (int x = 0; x <= last; ++x) {
            if ((row[x] & kAlphaMask) != 0) continue;
            // Alpha is the top byte, so the greatest pixel is the most visible one.
            const std::uint32_t nearest =
                std::max({above[x], below[x], row[x > 0 ? x - 1 : x], row[x < last ? x + 1 : x]});
            if ((nearest & kAlphaMask) != 0) row[x] = nearest & ~kAlphaMask;
        }
    }
}

void Bitmap::Save(const std::filesystem::path& png) const {
    if (IMG_SavePNG(_surface.get(), png.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace glacet::art
