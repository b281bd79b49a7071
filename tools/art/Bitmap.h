#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace glacet::art {

/// Pixels in memory, with straight alpha. Every failure is thrown as `std::runtime_error`.
class Bitmap {
public:
    /// A transparent bitmap.
    Bitmap(int width, int height);
    explicit Bitmap(const std::filesystem::path& png);

    int Width() const;
    int Height() const;
    bool IsOpaque() const;

    /// One line of pixels, each 0xAARRGGBB.
    std::span<std::uint32_t> Row(int y) const;

    /// Copies `source` to `left`, `top` and repeats its edge pixels for `padding` pixels all round.
    void Paste(const Bitmap& source, int left, int top, int padding);

    /// Gives invisible pixels the colour of a visible neighbour. Filtering mixes them in, and black would
    /// show as a dark fringe.
    void BleedColours();

    void Save(const std::filesystem::path& png) const;

private:
    int _width;
    int _height;
    std::unique_ptr<std::uint32_t[]> _pixels;
};

}  // namespace glacet::art
