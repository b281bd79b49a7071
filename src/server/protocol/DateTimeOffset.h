/// A moment as the game server writes it, such as "2026-01-31 18:05:00" or "2026-01-31T18:05:00+09:00".
#pragma once

#include <cstdint>

#include "platform/storage/JsonMap.h"

namespace glacet {

struct DateTimeOffset {
    std::int64_t unixSeconds = 0;
    int offsetMinutes = 0;
};

/// Without an offset the time is UTC. A text that is no date, such as the database's all-zero one, reads as
/// the default: no date is worth losing a whole reply for.
struct DateTimeConverter {
    static DateTimeOffset ReadJson(const Json& json);
    static void WriteJson(Json& json, const DateTimeOffset& value);
};

}  // namespace glacet
