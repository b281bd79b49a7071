/// What a file of ready pixels begins with, written by the art builder and checked by the game before it
/// draws from the file: a file of another build, or one damaged in place, would otherwise be drawn as noise
/// as long as its size is right. The sprite index holds the same stamp and describes the same layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glacet {

struct ReadyPixelsHeader {
    /// "GlacetPx" in a file's first bytes on this processor.
    static constexpr std::uint64_t kMagic = 0x7850'7465'6361'6c47;

    std::uint64_t magic = kMagic;
    /// The pixels' own hash, so that a rebuild that changes nothing changes no stamp.
    std::uint64_t stamp = 0;
    /// Of the padding and the sprites' rectangles, from which the game finds each sprite's block.
    std::uint64_t layout = 0;
    /// That follow the header.
    std::uint64_t pixels = 0;

    friend bool operator==(const ReadyPixelsHeader&, const ReadyPixelsHeader&) = default;
};

/// As long as whole pixels, so that the sprites' blocks after it stay aligned.
inline constexpr std::size_t kReadyPixelsHeaderPixels = sizeof(ReadyPixelsHeader) / sizeof(std::uint32_t);
static_assert(sizeof(ReadyPixelsHeader) % sizeof(std::uint32_t) == 0);

/// FNV-1a of 64 bits: enough to tell one build's file from another's, which is all that it is for.
class ReadyPixelsHash {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) _value = (_value ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    void Add(std::int64_t number) {
        for (int shift = 0; shift < 64; shift += 8) {
            _value = (_value ^ (static_cast<std::uint64_t>(number) >> shift & 0xff)) * kPrime;
        }
    }
    /// The layout's hash takes the padding and then each sprite's rectangle, in the order of the index.
    void AddSprite(int x, int y, int width, int height) {
        for (const int number : {x, y, width, height}) Add(number);
    }
    [[nodiscard]] std::uint64_t Value() const { return _value; }

private:
    static constexpr std::uint64_t kPrime = 0x100'0000'01b3;
    std::uint64_t _value = 0xcbf2'9ce4'8422'2325;
};

}  // namespace glacet
