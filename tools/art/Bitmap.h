#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct SDL_Surface;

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
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    static Surface Own(SDL_Surface* surface);

    Surface _surface;
};

}  // namespace glacet::art
