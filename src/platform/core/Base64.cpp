/*
 * Turns bytes into digits of six bits and back through a small bit buffer. Both directions push
 * input in at the low end of `bits`, and `bitCount` tells how many of the lowest bits are still to
 * be written; those above them are spent and are cut off on output.
 */
#include "platform/core/Base64.h"

#include <cstdint>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr size_t kGroupDigits = 4;
constexpr size_t kMaxPadding = 2;

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << kByteBits | static_cast<std::uint8_t>(byte);
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kDigits[(bits >> (bitCount - kDigitBits)) % kDigits.size()];
        }
    }
    // Fills the last digit with zero bits: "M" gives T and leaves the bits 01, which become
    // 010000, or Q, and padding makes it "TQ==".
    if (bitCount > 0) text += kDigits[(bits << (kDigitBits - bitCount)) % kDigits.size()];
    while (text.size() % kGroupDigits != 0) text += kPadding;
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    size_t length = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (kBlanks.find(c) != std::string_view::npos) continue;
        ++length;
        if (c == kPadding) {
            ++padding;
            continue;
        }
        const size_t digit = kDigits.find(c);
        // Once padding has begun, no digit may follow.
        if (digit == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // `length` counts digits and padding but not blanks, so "TQ==" passes and "TQ=" does not.
    // Empty text gives an empty string.
    if (length % kGroupDigits != 0 || padding > kMaxPadding) return std::nullopt;
    return bytes;
}

}  // namespace glacet
