/*
 * Converts between JSON and the members of records. A record's `MapJson` calls the map once per
 * key: `Find` yields a value only while reading and `Slot` a place only while writing, so the same
 * calls serve both directions. Integers are read by way of their text, whether they came as text
 * or as number. A value that does not fit throws `MappingError` up through the nested reads, and
 * `CatchMappingError` logs it.
 */
#include "platform/storage/JsonMap.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Json.h"

namespace glacet {
namespace {

/// A text as it is, a number or a literal as it is written, and an object or a list by the name of its type.
std::string MappedTextOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    return json.is_structured() ? json.type_name() : DumpJson(json);
}

template <class Number>
Number ReadNumber(const Json& json, std::optional<Number> (*parse)(std::string_view), std::string_view type) {
    // Null can get here as an entry of a keyed list or a map; `JsonMap::Find` and the readers of
    // vectors and optionals skip it before.
    if (json.is_null()) return 0;
    const std::string text = MappedTextOf(json);
    if (const auto number = parse(text)) return *number;
    throw MappingError(fmt::format("Cannot unmarshal {} value type to {}", text, type));
}

[[noreturn]] void ThrowWrongType(const Json& json, std::string_view wanted) {
    throw MappingError(fmt::format("Cannot unmarshal {} value type to {}", json.type_name(), wanted));
}

bool HoldsNothing(const Json& json) {
    return json.is_null() || (json.is_structured() && json.empty());
}

}  // namespace

std::int64_t ParseStringConverter::ReadJson(const Json& json) {
    return ReadNumber(json, ParseInt64, "long");
}

void ParseStringConverter::WriteJson(Json& json, std::int64_t value) {
    json = std::to_string(value);
}

int ParseStrToInt::ReadJson(const Json& json) {
    return ReadNumber(json, ParseInt, "int");
}

void ParseStrToInt::WriteJson(Json& json, int value) {
    json = std::to_string(value);
}

float ParseStrToFloat::ReadJson(const Json& json) {
    return ReadNumber(json, ParseFloat, "float");
}

void ParseStrToFloat::WriteJson(Json& json, float value) {
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // `std::to_string` would write "0.100000".
    json = fmt::to_string(value);
}

std::vector<std::int64_t> DecodeArrayConverter::ReadJson(const Json& json) {
    // Each element goes through the 64-bit `Read` and so through `ParseStringConverter`; a null
    // element keeps its place as 0.
    return FromJson<std::vector<std::int64_t>>(json);
}

void DecodeArrayConverter::WriteJson(Json& json, const std::vector<std::int64_t>& values) {
    json = Json::array();
    for (const std::int64_t value : values) ParseStringConverter::WriteJson(json.emplace_back(), value);
}

std::int64_t DecodingChoiceConverter::ReadJson(const Json& json) {
    if (json.is_null()) return 0;
    if (const auto number = ParseInt64(MappedTextOf(json))) return *number;
    throw MappingError("Cannot unmarshal type");
}

void DecodingChoiceConverter::WriteJson(Json& json, std::int64_t value) {
    json = value;
}

void JsonValues::Read(const Json& json, int& value) {
    value = ParseStrToInt::ReadJson(json);
}

void JsonValues::Read(const Json& json, std::int64_t& value) {
    value = ParseStringConverter::ReadJson(json);
}

void JsonValues::Read(const Json& json, float& value) {
    value = ParseStrToFloat::ReadJson(json);
}

void JsonValues::Read(const Json& json, double& value) {
    value = json.is_number() ? json.get<double>() : ParseStrToFloat::ReadJson(json);
}

void JsonValues::Read(const Json& json, bool& value) {
    value = ReadNumber(json, ParseBool, "bool");
}

void JsonValues::Read(const Json& json, std::string& value) {
    // Without this check `MappedTextOf` would hand back the type's name, and the member would hold
    // "object" as its text.
    if (json.is_structured()) ThrowWrongType(json, "string");
    value = json.is_null() ? std::string() : MappedTextOf(json);
}

void JsonValues::Read(const Json& json, Json& value) {
    value = json;
}

void JsonValues::Write(Json& json, int value) {
    json = value;
}

void JsonValues::Write(Json& json, std::int64_t value) {
    json = value;
}

void JsonValues::Write(Json& json, double value) {
    json = value;
}

void JsonValues::Write(Json& json, bool value) {
    json = value;
}

void JsonValues::Write(Json& json, const std::string& value) {
    json = value;
}

void JsonValues::Write(Json& json, const Json& value) {
    json = value;
}

bool JsonValues::IsNull(const Json& json) {
    return json.is_null();
}

void JsonValues::ForEachElement(const Json& json, const std::function<void(const Json&)>& visit) {
    if (HoldsNothing(json)) return;
    if (!json.is_array()) ThrowWrongType(json, "list");
    for (const Json& element : json) visit(element);
}

void JsonValues::ForEachMember(const Json& json,
                               const std::function<void(const std::string&, const Json&)>& visit) {
    if (HoldsNothing(json)) return;
    ExpectObject(json);
    for (const auto& member : json.items()) visit(member.key(), member.value());
}

void JsonValues::ExpectObject(const Json& json) {
    // A record reads `[]` as an object without keys: `find` on a list gives `end()`, so its
    // members stay as they are. Null is refused.
    const bool isEmptyList = json.is_array() && json.empty();
    if (!json.is_object() && !isEmptyList) ThrowWrongType(json, "object");
}

void JsonValues::MakeArray(Json& json) {
    json = Json::array();
}

void JsonValues::MakeObject(Json& json) {
    json = Json::object();
}

Json& JsonValues::AddElement(Json& json) {
    // The reference lasts only until the next element is added, which may move the list's storage,
    // so callers fill each element first.
    return json.emplace_back();
}

Json& JsonValues::AddMember(Json& json, std::string_view key) {
    // Adds a null member at the end, or returns the one that already has the key, at its old
    // position.
    return json[std::string(key)];
}

const Json* JsonMap::Find(std::string_view key) const {
    if (!_source) return nullptr;
    const auto found = _source->find(std::string(key));
    return found == _source->end() || found->is_null() ? nullptr : &*found;
}

Json* JsonMap::Slot(std::string_view key, bool hasValue) {
    // An optional without a value gets no slot under `Omit`, so its key is left out. Under `Write`
    // the slot is made and, in a new object, stays null.
    if (!_target || (!hasValue && _nulls == Nulls::Omit)) return nullptr;
    return &JsonValues::AddMember(*_target, key);
}

// Other exceptions pass through. `TryMap` assigns its result as the last step of `read`, so a
// throw leaves that result empty, not half filled.
bool CatchMappingError(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const MappingError& error) {
        LogError(error.what());
        return false;
    }
}

void ReadJsonText(std::string_view text, const std::function<void(const Json&)>& read) {
    const std::optional<Json> json = ParseJson(text);
    if (!json) throw MappingError("The text is not JSON");
    // The value lives only during this call, so `read` must copy what it wants to keep.
    read(*json);
}

}  // namespace glacet
