/// Cutting texts up and reading values from them. A parser takes the whole text, blanks round it aside, or
/// fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"

namespace glacet {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of characters between blanks.
std::vector<std::string> SplitWords(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "1"; "false" or "0".
std::optional<bool> ParseBool(std::string_view text);
/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// 1234567 as "1,234,567".
std::string WithThousands(std::int64_t number);
/// "True" or "False", as log lines spell them.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// The name of a class with its namespaces inside `glacet`, such as "Ombrix::Manager".
std::string TypeName(const std::type_info& type);
/// The same without any namespace.
std::string ShortTypeName(const std::type_info& type);

}  // namespace glacet
