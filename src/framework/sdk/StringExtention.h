/// Operations on UTF-8 texts. Counts and indexes are in characters, not bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace glacet::StringExtention {

enum class Comparison { Ordinal, IgnoreCase };

struct Uri {
    std::string scheme;
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;
};

void CopyToClipboard(std::string_view text);

std::string GetFirst(std::string_view text, std::size_t count);
std::string GetLast(std::string_view text, std::size_t count);
std::string RemoveLast(std::string_view text, std::size_t count);
std::string UppercaseFirst(std::string_view text);

/// Where the occurrences start; they do not overlap. Throws `std::invalid_argument` for an empty `value`.
std::vector<int> AllIndexesOf(std::string_view text, std::string_view value,
                              Comparison comparisonType = Comparison::Ordinal);

/// Nothing for a text that is no absolute URI.
std::optional<Uri> CovertToURI(std::string_view text);

std::string SafeStringFormat(std::string_view text, fmt::format_args arguments);
/// A text that is no proper format for these arguments is given back as it is, with a warning.
template <class... Args>
std::string SafeStringFormat(std::string_view text, const Args&... arguments) {
    return SafeStringFormat(text, fmt::format_args(fmt::make_format_args(arguments...)));
}

std::vector<std::uint8_t> ToBytes(std::string_view text);
std::string FromBytes(std::span<const std::uint8_t> bytes);
/// Nothing for a text that is not Base64.
std::optional<std::vector<std::uint8_t>> BytesFromBase64String(std::string_view text);

}  // namespace glacet::StringExtention
