/*
 * Turns UTF-8 into code points and back. Decoding takes one character at a time off the front of a
 * view, and encoding writes each character in its shortest form. Both use the same tables by
 * sequence length and the same test of what a character is, so surrogates and values beyond the
 * last code point become the replacement character in either direction.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace glacet {
namespace {

constexpr int kTailBits = 6;
constexpr unsigned kTailMask = (1U << kTailBits) - 1;
constexpr unsigned kTailMark = 0x80;
constexpr size_t kLongestSequence = 4;
/// By the length of a sequence: the first character that needs it, and the mark on its first byte.
constexpr std::array<char32_t, kLongestSequence + 1> kFirstCharacter = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, kLongestSequence + 1> kLeadMark = {0, 0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t value) {
    constexpr char32_t kFirstSurrogate = 0xD800;
    constexpr char32_t kLastSurrogate = 0xDFFF;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    return value < kFirstSurrogate || (value > kLastSurrogate && value <= kLastCharacter);
}

// Walks down from the longest sequence until the character is large enough for it: 0x20AC is below
// 0x10000 but not below 0x800, so it takes 3 bytes. The 0 in the table at length 1 ends the walk.
size_t EncodedLength(char32_t character) {
    size_t length = kLongestSequence;
    while (character < kFirstCharacter[length]) --length;
    return length;
}

// The number of leading one bits in the first byte is the length of the sequence. None means a
// single byte below 0x80, and exactly one marks a tail byte, which cannot begin a character.
// `text` must not be empty.
std::optional<char32_t> FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > kLongestSequence || length > text.size()) return std::nullopt;
    // Takes the length mark off the first byte. For E2 82 AC this leaves 0x02, and the two tails,
    // six bits each, make it 0x82 and then 0x20AC.
    char32_t character = lead ^ kLeadMark[length];
    for (const unsigned char tail : text.substr(1, length - 1)) {
        if ((tail & ~kTailMask) != kTailMark) return std::nullopt;
        character = character << kTailBits | (tail & kTailMask);
    }
    // A character written in more bytes than it needs is refused: C0 80 would give 0, which is
    // below the 0x80 that two bytes start at.
    if (character < kFirstCharacter[length] || !IsCharacter(character)) return std::nullopt;
    return character;
}

}  // namespace

char32_t TakeUtf8Character(std::string_view& text) {
    const auto character = FirstCharacter(text);
    // `FirstCharacter` accepts only the shortest form, so the encoded length equals the number of
    // bytes read. After a failure a single byte goes, so that a good character right behind it is
    // still found.
    text.remove_prefix(character ? EncodedLength(*character) : 1);
    return character.value_or(kReplacementCharacter);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeUtf8Character(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!IsCharacter(character)) character = kReplacementCharacter;
        const size_t length = EncodedLength(character);
        size_t shift = (length - 1) * kTailBits;
        // The first byte takes the highest bits and each tail the next six. For 0x20AC the shift
        // starts at 12 and gives E2, then 82 at 6 and AC at 0. A single byte has mark 0 and shift
        // 0, so it is written unchanged.
        text += static_cast<char>(kLeadMark[length] | character >> shift);
        while (shift > 0) {
            shift -= kTailBits;
            text += static_cast<char>(kTailMark | (character >> shift & kTailMask));
        }
    }
    return text;
}

void RemoveByteOrderMark(std::string& text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

}  // namespace glacet
