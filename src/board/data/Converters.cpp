/*
 * Reads 64-bit integers from JSON; null becomes 0, and what cannot be read throws `MappingError`.
 */
#include "board/data/Converters.h"

#include <nlohmann/json.hpp>

#include "platform/core/Strings.h"
#include "platform/storage/JsonMap.h"

namespace glacet::Engine {
namespace {

constexpr const char* kNotALong = "Cannot unmarshal type long";

std::int64_t ParseOrFail(const std::string& text) {
    if (const auto number = ParseInt64(text)) return *number;
    throw MappingError(kNotALong);
}

}  // namespace

std::int64_t ParseStringConverter::ReadJson(const Json& json) {
    if (json.is_null()) return 0;
    // Anything but a string is parsed from its dumped text, so 12 and "12" both give 12.
    return ParseOrFail(json.is_string() ? json.get<std::string>() : json.dump());
}

void ParseStringConverter::WriteJson(Json& json, std::int64_t value) {
    json = std::to_string(value);
}

std::int64_t DecodingChoiceConverter::ReadJson(const Json& json) {
    if (json.is_null()) return 0;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_string()) return ParseOrFail(json.get<std::string>());
    // A number with a fraction part ends here, even 1.0, for JSON holds it as floating point.
    throw MappingError(kNotALong);
}

void DecodingChoiceConverter::WriteJson(Json& json, std::int64_t value) {
    json = value;
}

}  // namespace glacet::Engine
