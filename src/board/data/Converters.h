/// The board's own readers of 64-bit integers in its records. They fail with a shorter line than the
/// game server's converters, which name the text that would not parse.
#pragma once

#include <cstdint>

#include "platform/storage/JsonFwd.h"

namespace glacet::Engine {

/// A 64-bit integer that travels as text, and reads a JSON number too.
struct ParseStringConverter {
    static std::int64_t ReadJson(const Json& json);
    static void WriteJson(Json& json, std::int64_t value);
};

/// A 64-bit integer that is read from an integer or from a text, and written as an integer. No record
/// uses it.
struct DecodingChoiceConverter {
    static std::int64_t ReadJson(const Json& json);
    static void WriteJson(Json& json, std::int64_t value);
};

}  // namespace glacet::Engine
