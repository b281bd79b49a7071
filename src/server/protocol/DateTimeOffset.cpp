/*
 * Converts between date texts and a Unix time with an offset in minutes. Reading parses the
 * calendar part first and takes the offset from what `strptime` left over; writing adds the offset
 * back, so the local time survives the round trip.
 */
#include "server/protocol/DateTimeOffset.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <fmt/chrono.h>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

/// `rest` is what follows the seconds: perhaps a fraction, then nothing, "Z" or "+hh:mm".
int OffsetMinutesOf(std::string_view rest) {
    const std::size_t sign = rest.find_first_of("+-");
    if (sign == std::string_view::npos) return 0;
    const std::string digits = ReplaceAll(rest.substr(sign + 1), ":", "");
    // Four digits are required: "-03:30" gives -210, while "+9" counts as UTC.
    if (digits.size() != 4) return 0;
    const int minutes =
        ParseInt(digits.substr(0, 2)).value_or(0) * kMinutesPerHour + ParseInt(digits.substr(2)).value_or(0);
    return rest[sign] == '-' ? -minutes : minutes;
}

}  // namespace

DateTimeOffset DateTimeConverter::ReadJson(const Json& json) {
    const std::string text = ReplaceAll(FromJson<std::string>(json), "T", " ");
    std::tm calendar{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &calendar);
    if (!rest) return {};
    // `timegm` ignores the device's time zone: 18:05 at +09:00 becomes 18:05 UTC less 540 minutes,
    // 09:05 UTC.
    const int offset = OffsetMinutesOf(rest);
    return {timegm(&calendar) - offset * kSecondsPerMinute, offset};
}

void DateTimeConverter::WriteJson(Json& json, const DateTimeOffset& value) {
    const int distance = std::abs(value.offsetMinutes);
    const std::tm calendar = fmt::gmtime(value.unixSeconds + value.offsetMinutes * kSecondsPerMinute);
    JsonValues::Write(
        json, fmt::format("{:%Y-%m-%dT%H:%M:%S}{}{:02}:{:02}", calendar, value.offsetMinutes < 0 ? '-' : '+',
                          distance / kMinutesPerHour, distance % kMinutesPerHour));
}

}  // namespace glacet
