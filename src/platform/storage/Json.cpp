/*
 * Parses text into JSON values, writes them back, and reads members leniently. `ParseJson` checks
 * the nesting before it parses, so that what it returns is shallow enough for recursive copying
 * and dumping. The readers with a fallback go through `JsonMember`, which yields null for a
 * missing member, and then through a converter that yields nothing for null, so a missing member
 * and an unusable one both end in the fallback.
 */
#include "platform/storage/Json.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

// Counts open brackets outside strings. The scan stops at the 65th level: 64 nested lists pass, 65
// do not.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxJsonDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kMaxJsonDepth;
}

const std::string& TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
    static const Json kNull;
    // `find` gives `end()` for a value that is no object, so no type check is needed first.
    const auto member = object.find(key);
    return member == object.end() ? kNull : *member;
}

std::optional<std::int64_t> JsonAsInt64(const Json& value) {
    if (value.is_string()) return ParseInt64(TextOf(value));
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 gets here and is
    // refused instead of turning negative.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
        return std::nullopt;
    }
    if (value.is_number_float()) {
        constexpr double kLargestExactInteger = 0x1p53;
        const auto number = value.get<double>();
        // 3.0 gives 3, while 2.5 is refused. Above 2^53 a double no longer holds every integer.
        // NaN fails the first test, infinity the second.
        if (number != std::trunc(number) || std::abs(number) > kLargestExactInteger) return std::nullopt;
    }
    if (!value.is_number()) return std::nullopt;
    return value.get<std::int64_t>();
}

std::optional<int> JsonAsInt(const Json& value) {
    const auto number = JsonAsInt64(value);
    // 3000000000 passes as 64 bits but not as a 32-bit int, and gives nothing instead of a wrapped
    // number.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> JsonAsDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string_view text = Trim(TextOf(value));
    const char* end = text.data() + text.size();
    double number = 0;
    const auto parsed = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character it cannot use, so "1.5x" is caught by the end
    // check, while "inf" parses and is caught by `isfinite`.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<bool> JsonAsBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return ParseBool(TextOf(value));
    return std::nullopt;
}

std::optional<std::string> JsonAsString(const Json& value) {
    if (value.is_string()) return TextOf(value);
    if (value.is_number() || value.is_boolean()) return DumpJson(value);
    return std::nullopt;
}

std::int64_t JsonInt64(const Json& object, std::string_view key, std::int64_t fallback) {
    return JsonAsInt64(JsonMember(object, key)).value_or(fallback);
}

int JsonInt(const Json& object, std::string_view key, int fallback) {
    return JsonAsInt(JsonMember(object, key)).value_or(fallback);
}

double JsonDouble(const Json& object, std::string_view key, double fallback) {
    return JsonAsDouble(JsonMember(object, key)).value_or(fallback);
}

bool JsonBool(const Json& object, std::string_view key, bool fallback) {
    return JsonAsBool(JsonMember(object, key)).value_or(fallback);
}

std::string JsonString(const Json& object, std::string_view key, std::string_view fallback) {
    return JsonAsString(JsonMember(object, key)).value_or(std::string(fallback));
}

const Json::array_t& JsonArray(const Json& object, std::string_view key) {
    static const Json::array_t kEmpty;
    const Json& member = JsonMember(object, key);
    return member.is_array() ? member.get_ref<const Json::array_t&>() : kEmpty;
}

}  // namespace glacet
