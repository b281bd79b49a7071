/// How records map to JSON. A record names its keys once, for reading and for writing:
///
///     void Starkey::MapJson(JsonMap& map) {       // its header needs only `class JsonMap;`
///         map("kid", Kid, ParseStringConverter{})("name", Name)("rewards", Rewards);
///     }
///
/// A member may be a number, a text, a `Json`, a record, or an optional, vector, map or `KeyedList` of these.
/// An absent or null key leaves its member as it is, and an optional without a value is not written. What
/// cannot be converted throws `MappingError`; `TryMap` and `TryMapText` are for where the outside enters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/JsonFwd.h"

namespace glacet {

/// A JSON object whose members keep the order in which they arrived.
template <class T>
using KeyedList = std::vector<std::pair<std::string, T>>;

template <class T>
std::vector<T> ValuesOf(KeyedList<T> list) {
    std::vector<T> values;
    values.reserve(list.size());
    for (auto& entry : list) values.push_back(std::move(entry.second));
    return values;
}

class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A 64-bit integer that travels as text. Like its kin, it also reads a JSON number.
struct ParseStringConverter {
    static std::int64_t ReadJson(const Json& json);
    static void WriteJson(Json& json, std::int64_t value);
};

struct ParseStrToInt {
    static int ReadJson(const Json& json);
    static void WriteJson(Json& json, int value);
};

struct ParseStrToFloat {
    static float ReadJson(const Json& json);
    static void WriteJson(Json& json, float value);
};

/// A list of 64-bit integers that travel as texts.
struct DecodeArrayConverter {
    static std::vector<std::int64_t> ReadJson(const Json& json);
    static void WriteJson(Json& json, const std::vector<std::int64_t>& values);
};

/// A 64-bit integer that is read from an integer or a text, and written as an integer.
struct DecodingChoiceConverter {
    static std::int64_t ReadJson(const Json& json);
    static void WriteJson(Json& json, std::int64_t value);
};

class JsonMap;

template <class T>
concept JsonRecord = requires(T record, JsonMap& map) {
    record.MapJson(map);
};

/// The conversions of members that name no converter. Numbers and texts read as each other.
struct JsonValues {
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, std::int64_t& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, double& value);
    static void Read(const Json& json, bool& value);
    static void Read(const Json& json, std::string& value);
    static void Read(const Json& json, Json& value);
    template <JsonRecord T>
    static void Read(const Json& json, T& record);

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (!IsNull(json)) Read(json, value.emplace());
    }
    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        ForEachElement(json, [&](const Json& element) {
            T& value = list.emplace_back();
            if (!IsNull(element)) Read(element, value);
        });
    }
    template <class T>
    static void Read(const Json& json, KeyedList<T>& list) {
        list.clear();
        ForEachMember(json, [&](const std::string& key, const Json& member) {
            Read(member, list.emplace_back(key, T{}).second);
        });
    }
    template <class T, class Less>
    static void Read(const Json& json, std::map<std::string, T, Less>& map) {
        map.clear();
        ForEachMember(json, [&](const std::string& key, const Json& member) { Read(member, map[key]); });
    }

    static void Write(Json& json, int value);
    static void Write(Json& json, std::int64_t value);
    static void Write(Json& json, double value);
    static void Write(Json& json, bool value);
    static void Write(Json& json, const std::string& value);
    static void Write(Json& json, const Json& value);
    template <JsonRecord T>
    static void Write(Json& json, const T& record);

    template <class T>
    static void Write(Json& json, const std::optional<T>& value) {
        if (value) Write(json, *value);
    }
    template <class T>
    static void Write(Json& json, const std::vector<T>& list) {
        MakeArray(json);
        for (const T& element : list) Write(AddElement(json), element);
    }
    template <class T>
    static void Write(Json& json, const KeyedList<T>& list) {
        WriteMembers(json, list);
    }
    template <class T, class Less>
    static void Write(Json& json, const std::map<std::string, T, Less>& map) {
        WriteMembers(json, map);
    }

    static bool IsNull(const Json& json);

private:
    /// The servers do not tell an empty list from an empty object, so both of these take either.
    static void ForEachElement(const Json& json, const std::function<void(const Json&)>& visit);
    static void ForEachMember(const Json& json,
                              const std::function<void(const std::string&, const Json&)>& visit);
    static void ExpectObject(const Json& json);
    static void MakeArray(Json& json);
    static void MakeObject(Json& json);
    static Json& AddElement(Json& json);
    static Json& AddMember(Json& json, std::string_view key);

    template <class Members>
    static void WriteMembers(Json& json, const Members& members) {
        MakeObject(json);
        for (const auto& member : members) Write(AddMember(json, member.first), member.second);
    }

    friend class JsonMap;
};

/// What a record's `MapJson` is given: it either fills the members named to it or writes them out.
class JsonMap {
public:
    enum class Nulls { Omit, Write };

    static JsonMap Reading(const Json& object) { return {&object, nullptr, Nulls::Omit}; }
    /// Adds to `object`; a key that it already has is replaced in place.
    static JsonMap Writing(Json& object, Nulls nulls = Nulls::Omit) { return {nullptr, &object, nulls}; }

    /// For a record whose optionals without a value are always written, as null.
    void KeepNulls() { _nulls = Nulls::Write; }

    template <class T>
    JsonMap& operator()(std::string_view key, T& member) {
        if (const Json* value = Find(key)) JsonValues::Read(*value, member);
        if (Json* slot = Slot(key, HasValue(member))) JsonValues::Write(*slot, member);
        return *this;
    }

    template <class T, class Converter>
    JsonMap& operator()(std::string_view key, T& member, Converter) {
        if (const Json* value = Find(key)) member = Converter::ReadJson(*value);
        Json* slot = Slot(key, HasValue(member));
        if (slot && HasValue(member)) Converter::WriteJson(*slot, ValueOf(member));
        return *this;
    }

private:
    JsonMap(const Json* source, Json* target, Nulls nulls)
        : _source(source), _target(target), _nulls(nulls) {}

    /// Null while writing, and for a key that is absent or null.
    [[nodiscard]] const Json* Find(std::string_view key) const;
    /// Null while reading, and for a member that is left out.
    Json* Slot(std::string_view key, bool hasValue);

    template <class T>
    static bool HasValue(const T&) {
        return true;
    }
    template <class T>
    static bool HasValue(const std::optional<T>& member) {
        return member.has_value();
    }
    static bool HasValue(const Json& member) { return !JsonValues::IsNull(member); }
    template <class T>
    static const T& ValueOf(const T& member) {
        return member;
    }
    template <class T>
    static const T& ValueOf(const std::optional<T>& member) {
        return *member;
    }

    const Json* _source;
    Json* _target;
    Nulls _nulls;
};

template <JsonRecord T>
void JsonValues::Read(const Json& json, T& record) {
    ExpectObject(json);
    JsonMap map = JsonMap::Reading(json);
    record.MapJson(map);
}

template <JsonRecord T>
void JsonValues::Write(Json& json, const T& record) {
    MakeObject(json);
    JsonMap map = JsonMap::Writing(json);
    // One function serves both directions; a writing map changes no member.
    const_cast<T&>(record).MapJson(map);
}

/// Runs `read` and says whether it got through; a `MappingError` is logged.
bool CatchMappingError(const std::function<void()>& read);
/// Parses `text` and hands it to `read`. Text that is no JSON throws `MappingError`.
void ReadJsonText(std::string_view text, const std::function<void(const Json&)>& read);

template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonValues::Read(json, value);
    return value;
}

template <class T>
std::optional<T> TryMap(const Json& json) {
    std::optional<T> value;
    CatchMappingError([&] { value = FromJson<T>(json); });
    return value;
}

template <class T>
std::optional<T> TryMapText(std::string_view text) {
    std::optional<T> value;
    CatchMappingError([&] { ReadJsonText(text, [&](const Json& json) { value = FromJson<T>(json); }); });
    return value;
}

/// Needs <nlohmann/json.hpp> where it is called.
template <class T, class Result = Json>
Result ToJson(const T& value) {
    Result json;
    JsonValues::Write(json, value);
    return json;
}

}  // namespace glacet
