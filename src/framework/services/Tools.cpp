/*
 * Formats durations as clock text, tests text for certain letters and turns Unix time into local
 * calendar time.
 */
#include "framework/services/Tools.h"

#include <cstdlib>

#include <fmt/format.h>

#include "framework/services/OtherLetters.h"
#include "platform/core/Utf8.h"

namespace glacet {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// A minus sign does not count as a digit.
std::string TwoDigits(std::int64_t number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

std::string Tools::SecToHour(std::int64_t secTime) {
    // Hours do not wrap at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
    return TwoDigits(static_cast<std::int32_t>(secTime) / kHour) + ':' + SecToMin(secTime);
}

std::string Tools::SecToMin(std::int64_t secTime) {
    // Whole hours are dropped, so 3725 gives "02:05".
    const std::int64_t rest = secTime % kHour;
    return TwoDigits(rest / kMinute) + ':' + TwoDigits(rest % kMinute);
}

bool Tools::IsContainKor(std::string_view targetText) {
    return std::ranges::any_of(DecodeUtf8(targetText), IsOtherLetter);
}

std::tm Tools::UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    const std::time_t time = unixTimeStamp;
    std::tm local{};
    // Fills the caller's own struct, where localtime would use a shared buffer.
    localtime_r(&time, &local);
    return local;
}

}  // namespace glacet
