#include "framework/sdk/StringExtention.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/sdk/Log.h"
#include "platform/core/Base64.h"
#include "platform/core/Utf8.h"
#include "platform/device/Device.h"

namespace glacet::StringExtention {
namespace {

char32_t ToUpper(char32_t letter) {
    static const std::locale kUnicode("C.UTF-8");
    return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), kUnicode));
}

std::u32string Comparable(std::string_view text, Comparison comparisonType) {
    std::u32string letters = DecodeUtf8(text);
    if (comparisonType == Comparison::IgnoreCase) std::ranges::transform(letters, letters.begin(), ToUpper);
    return letters;
}

/// Cuts `text` at the first `mark` and gives what followed it.
std::string CutTail(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    return std::string(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

bool IsScheme(std::string_view text) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, fits);
}

}  // namespace

void CopyToClipboard(std::string_view text) {
    Device::SetClipboard(std::string(text));
}

std::string GetFirst(std::string_view text, std::size_t count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string GetLast(std::string_view text, std::size_t count) {
    const std::u32string letters = DecodeUtf8(text);
    return EncodeUtf8(letters.substr(letters.size() - std::min(count, letters.size())));
}

std::string RemoveLast(std::string_view text, std::size_t count) {
    const std::u32string letters = DecodeUtf8(text);
    return EncodeUtf8(letters.substr(0, letters.size() - std::min(count, letters.size())));
}

std::string UppercaseFirst(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    if (!letters.empty()) letters[0] = ToUpper(letters[0]);
    return EncodeUtf8(letters);
}

std::vector<int> AllIndexesOf(std::string_view text, std::string_view value, Comparison comparisonType) {
    if (value.empty()) throw std::invalid_argument("the string to find may not be empty (value)");
    const std::u32string letters = Comparable(text, comparisonType);
    const std::u32string wanted = Comparable(value, comparisonType);
    std::vector<int> indexes;
    for (auto at = letters.find(wanted); at != std::u32string::npos;
         at = letters.find(wanted, at + wanted.size())) {
        indexes.push_back(static_cast<int>(at));
    }
    return indexes;
}

std::optional<Uri> CovertToURI(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsScheme(text.substr(0, colon))) return std::nullopt;

    Uri uri{.scheme = std::string(text.substr(0, colon))};
    text.remove_prefix(colon + 1);
    uri.fragment = CutTail(text, '#');
    uri.query = CutTail(text, '?');
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        uri.authority = text.substr(0, text.find('/'));
        text.remove_prefix(uri.authority.size());
    }
    uri.path = text;
    return uri;
}

std::string SafeStringFormat(std::string_view text, fmt::format_args arguments) {
    try {
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& failure) {
        Log::Warning(failure.what());
        return std::string(text);
    }
}

std::vector<std::uint8_t> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::optional<std::vector<std::uint8_t>> BytesFromBase64String(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    return bytes ? std::optional(ToBytes(*bytes)) : std::nullopt;
}

}  // namespace glacet::StringExtention
