/*
 * Cuts texts into pieces, reads numbers, flags and colours from them, and writes numbers and type
 * names for people to read. Numbers and the digits of colours pass through one strict reader,
 * which accepts a text only when all of it was used. The parsers report failure as an empty
 * optional. `Trim` returns a view into the caller's text, which must outlive it, while the
 * splitting and replacing functions return copies.
 */
#include "platform/core/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace glacet {
namespace {

// `format` goes on to `from_chars`, such as base 16 for colour digits. The test of `result.ptr`
// against the end refuses "12px"; a value too large for `Number` fails through `ec`.
template <class Number, class... Format>
std::optional<Number> ParseExactly(std::string_view text, Format... format) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, format...);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped here. "+-5" keeps its plus and fails,
    // where it would otherwise be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseExactly<Number>(text);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, which may be empty: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // The word just added stands at the front of `text`, so its size is what to cut off before the
    // next blanks are trimmed.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text as it is. The search
    // goes on behind each match, so what `to` puts in is not searched again.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseDecimal<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseDecimal<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseDecimal<float>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Up to four digits mean one for each channel, more mean two: "#f80" is 3 times 1 and
    // "#ff8800" is 3 times 2. Five digits count as two each and fail the length check below.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const auto value = ParseExactly<unsigned>(text.substr(i * digits, digits), 16);
        if (!value) return std::nullopt;
        // The divisor is the largest value of that many digits, so "8" (8 / 15) and "88" (136 /
        // 255) give the same channel.
        channels[i] = static_cast<float>(*value) / (digits == 2 ? 0xff : 0xf);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string WithThousands(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Going from right to left keeps the positions still to come valid. "-123456" gets a comma at
    // 4; the next position, 1, is not beyond `firstDigit`, so no comma follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` returns memory from `malloc`, hence `std::free`. It returns null on
    // failure, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(name ? name.get() : type.name(), "glacet::", "");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace glacet
