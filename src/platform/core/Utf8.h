/// Texts are UTF-8 everywhere. These are for where characters count rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace glacet {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that belongs to no well-formed character becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// The same for one character, taken off the front of a text that is not empty.
char32_t TakeUtf8Character(std::string_view& text);
std::string EncodeUtf8(std::u32string_view characters);

void RemoveByteOrderMark(std::string& text);

}  // namespace glacet
