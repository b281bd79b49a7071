#include "standin/backend/http/Wire.h"

#include <charconv>
#include <ctime>

#include <fmt/chrono.h>

namespace glacet::standin::backend {
namespace {

// Copying and writing JSON recurse, so a deeper document could exhaust the stack.
constexpr int kDeepestNesting = 32;

}  // namespace

Json ParseObject(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    Json json = Json::parse(text, keep, false);
    if (tooDeep || !json.is_object()) return Json::object();
    return json;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto member = object.find(std::string(key));
    return member == object.end() ? kNull : *member;
}

std::string Text(const Json& object, std::string_view key) {
    const Json& member = Member(object, key);
    if (member.is_string()) return member.get<std::string>();
    return member.is_number_integer() ? member.dump() : std::string();
}

std::int64_t Integer(const Json& object, std::string_view key, std::int64_t fallback) {
    return ParseInteger(Text(object, key)).value_or(fallback);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

Json Collection(Json object) {
    if (object.empty()) return Json::array();
    return object;
}

Json Record(Json object) {
    for (Json& member : object) {
        if (member.is_number_integer()) member = std::to_string(member.get<std::int64_t>());
    }
    return object;
}

std::string DateText(std::int64_t unixTime) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}+00:00", fmt::gmtime(static_cast<std::time_t>(unixTime)));
}

}  // namespace glacet::standin::backend
