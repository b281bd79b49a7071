/// Durations as text, server time stamps as local time, and the test for texts that need the Korean font.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace glacet {

class Tools final : public Component {
public:
    /// "hh:mm:ss"
    static std::string SecToHour(std::int64_t secTime);
    /// "mm:ss"; whole hours are dropped.
    static std::string SecToMin(std::int64_t secTime);

    /// Whether the UTF-8 text holds a letter that has no case, such as Hangul or an ideograph.
    static bool IsContainKor(std::string_view targetText);

    /// In the device's time zone.
    static std::tm UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
};

}  // namespace glacet
