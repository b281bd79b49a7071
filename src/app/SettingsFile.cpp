/*
 * Builds the settings from three layers: the defaults file, an optional file over it and single
 * assignments over both. Nested JSON objects become flat keys joined by dots, and each value
 * becomes text. The defaults also serve as the schema: they decide which keys exist and what kind
 * of value each takes. The first wrong entry throws, so no half-filled settings are returned.
 */
#include "app/SettingsFile.h"

#include <map>

#include <fmt/format.h>

#include "app/StartError.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace glacet {
namespace {

using FlatValues = std::map<std::string, Json, std::less<>>;

// `{"clock": {"skip_seconds": 5}}` becomes the key `clock.skip_seconds` with the value 5. An empty
// object leaves no key at all, and an array is kept whole, for `TextOf` to refuse.
void Flatten(const Json& object, const std::string& prefix, FlatValues& values) {
    for (const auto& member : object.items()) {
        if (member.value().is_object()) {
            Flatten(member.value(), prefix + member.key() + '.', values);
        } else {
            values[prefix + member.key()] = member.value();
        }
    }
}

FlatValues ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw StartError(fmt::format("{} cannot be read", file.string()));
    const std::optional<Json> document = ParseJson(*text);
    if (!document || !document->is_object())
        throw StartError(fmt::format("{} is not a JSON object", file.string()));
    FlatValues values;
    Flatten(*document, "", values);
    return values;
}

std::string TextOf(std::string_view key, const Json& value) {
    if (value.is_array() || value.is_null()) {
        throw StartError(fmt::format("the setting {} takes a text, a number or a flag", key));
    }
    // A string is taken as it is, because dumping it as JSON would put quotes around it.
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

void Check(const FlatValues& defaults, std::string_view key, std::string_view value) {
    // Keys with this prefix need no default, so neither their name nor their kind of value is
    // checked.
    if (key.starts_with(kBackendSettingPrefix)) return;
    const auto known = defaults.find(key);
    if (known == defaults.end()) throw StartError(fmt::format("there is no setting {}", key));

    const auto refuse = [&](std::string_view kind) {
        throw StartError(fmt::format("the setting {} takes {}, not \"{}\"", key, kind, value));
    };
    // The way the default is written sets the kind: 2 allows whole numbers only, 2.0 also allows
    // 2.5. A default that is a string allows any text.
    const Json& example = known->second;
    if (example.is_boolean() && !ParseBool(value)) refuse("true or false");
    if (example.is_number_integer() && !ParseInt(value)) refuse("a whole number");
    if (example.is_number_float() && !ParseFloat(value)) refuse("a number");
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& defaultsFile, const std::filesystem::path& configFile,
                      std::span<const std::string> assignments) {
    const FlatValues defaults = ReadFile(defaultsFile);
    Settings settings;
    const auto set = [&](const std::string& key, std::string value) {
        // The defaults pass through here too, each checked against itself, so a whole number that
        // `ParseInt` cannot read is refused at the start.
        Check(defaults, key, value);
        settings.Set(key, std::move(value));
    };

    for (const auto& [key, value] : defaults) set(key, TextOf(key, value));
    if (!configFile.empty()) {
        for (const auto& [key, value] : ReadFile(configFile)) set(key, TextOf(key, value));
    }
    for (const std::string& assignment : assignments) {
        // Only the first equals sign divides, so `a=b=c` sets `a` to `b=c`, and `a=` sets it to an
        // empty text if its kind allows that.
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            throw StartError(fmt::format("--set takes KEY=VALUE, not \"{}\"", assignment));
        set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return settings;
}

}  // namespace glacet
