/// Reading and writing the values that travel. The readers take anything and never throw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace glacet::standin::backend {

using Json = nlohmann::ordered_json;

/// The object in `text`; an empty one when the text is anything else, or is nested too deeply to be safe.
Json ParseObject(std::string_view text);
/// Compact JSON, with bytes that are not UTF-8 replaced.
std::string Dump(const Json& json);

/// The member `key`, or null when `object` has none.
const Json& Member(const Json& object, std::string_view key);
/// A member that is text or a whole number, as text; otherwise empty.
std::string Text(const Json& object, std::string_view key);
/// A member that is a whole number or the text of one; otherwise `fallback`.
std::int64_t Integer(const Json& object, std::string_view key, std::int64_t fallback = 0);

std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The pieces between the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The game server writes a keyed collection that is empty as `[]`.
Json Collection(Json object);
/// The game server writes the numbers of a stored record as text.
Json Record(Json object);
std::string DateText(std::int64_t unixTime);

}  // namespace glacet::standin::backend
