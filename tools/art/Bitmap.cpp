/*
 * Holds an image as rows of 32-bit pixels with alpha in the top byte, either blank or decoded from
 * a PNG, and supplies the steps for putting a page together: pasting with repeated edges, bleeding
 * colours into invisible pixels, testing for opacity and saving. Row hands out writable views of
 * memory that the bitmap owns, so they must not outlive it.
 */
#include "art/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/render/ImageFile.h"

namespace glacet::art {
namespace {

constexpr std::uint32_t kAlphaMask = 0xff000000;

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The iterators read from the buffer directly, so reaching the end does not mark the stream as
    // failed; a file that could not be opened does.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

}  // namespace

// make_unique zeroes the pixels, so a new bitmap is transparent throughout.
Bitmap::Bitmap(int width, int height)
    : _width(width),
      _height(height),
      _pixels(std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(width) * height)) {}

Bitmap::Bitmap(const std::filesystem::path& png) : Bitmap(0, 0) {
    auto image = DecodeImage(ReadWhole(png));
    if (!image) throw std::runtime_error("cannot decode " + png.string());
    *this = Bitmap(image->width, image->height);
    std::ranges::copy(image->pixels, _pixels.get());
}

int Bitmap::Width() const {
    return _width;
}

int Bitmap::Height() const {
    return _height;
}

// `y` is not checked and must lie within the height.
std::span<std::uint32_t> Bitmap::Row(int y) const {
    return {_pixels.get() + static_cast<std::size_t>(y) * _width, static_cast<std::size_t>(_width)};
}

bool Bitmap::IsOpaque() const {
    // ANDs the pixels together, so one alpha bit missing anywhere clears it in `common`. The outer
    // loop then stops after that row. A bitmap without pixels counts as opaque.
    std::uint32_t common = kAlphaMask;
    for (int y = 0; y < Height() && common == kAlphaMask; ++y) {
        for (const std::uint32_t pixel : Row(y)) common &= pixel;
    }
    return common == kAlphaMask;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int padding) {
    // Rows above and below the source are clamped to its first and last row, which also fills the
    // corners. The source must have at least one pixel, and the target must have room for the
    // padding on all sides.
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
            // Visible red 0xffff0000 becomes 0x00ff0000 here: still invisible, but red when a
            // filter blends it in. As its alpha stays 0, it is not passed on to the next pixel,
            // and working in place spreads colours by one pixel only.
            if ((nearest & kAlphaMask) != 0) row[x] = nearest & ~kAlphaMask;
        }
    }
}

void Bitmap::Save(const std::filesystem::path& png) const {
    const std::span pixels(_pixels.get(), static_cast<std::size_t>(_width) * _height);
    if (!SavePng(png, _width, _height, _width, pixels, true))
        throw std::runtime_error("cannot write " + png.string());
}

}  // namespace glacet::art
