/// JSON that comes from outside and goes out. Nothing here throws, whatever the text or the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonFwd.h"

namespace glacet {

/// Copying and writing a value recurse, so deeper documents are refused.
inline constexpr int kMaxJsonDepth = 64;

/// A byte-order mark is skipped.
std::optional<Json> ParseJson(std::string_view text);
/// Compact unless `indent` is given. Bytes that are not UTF-8 become the replacement character.
std::string DumpJson(const Json& value, int indent = -1);

/// A null value when `object` is no object or has no such member, so calls can be chained.
const Json& JsonMember(const Json& object, std::string_view key);

/// Numbers and flags often travel as text, and texts as numbers; these take either. They give nothing for
/// null, for arrays and objects, and for a value that the type cannot hold exactly.
std::optional<std::int64_t> JsonAsInt64(const Json& value);
std::optional<int> JsonAsInt(const Json& value);
std::optional<double> JsonAsDouble(const Json& value);
std::optional<bool> JsonAsBool(const Json& value);
std::optional<std::string> JsonAsString(const Json& value);

/// A member read in the same way, or `fallback`.
std::int64_t JsonInt64(const Json& object, std::string_view key, std::int64_t fallback = 0);
int JsonInt(const Json& object, std::string_view key, int fallback = 0);
double JsonDouble(const Json& object, std::string_view key, double fallback = 0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);
std::string JsonString(const Json& object, std::string_view key, std::string_view fallback = {});
/// The member's elements; none when it is not an array.
const Json::array_t& JsonArray(const Json& object, std::string_view key);

}  // namespace glacet
