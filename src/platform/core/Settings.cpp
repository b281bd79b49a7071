/*
 * Looks settings up by key and reads their texts as numbers or flags on each call, so a value
 * changed by `Set` counts at once. The typed getters go through `String` without passing it a
 * fallback; an empty text parses as nothing, so a missing key and a malformed value both end in
 * the caller's fallback.
 */
#include "platform/core/Settings.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace glacet {

Settings& Settings::Current() {
    return Runtime::Current()._options.settings;
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Settings::Int(std::string_view key, int fallback) const {
    return ParseInt(String(key)).value_or(fallback);
}

float Settings::Float(std::string_view key, float fallback) const {
    return ParseFloat(String(key)).value_or(fallback);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
    return ParseBool(String(key)).value_or(fallback);
}

}  // namespace glacet
