/// The SDK's way to the log. It logs what servers reply, and a server may repeat what it was sent, so every
/// line is searched for the SDK keys in use before it is written.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {

struct LogSwitches {
    bool DebugLog = true;
};

inline RuntimeLocal<LogSwitches> CrossPromotionLogHandler;

/// Asterisks for all but the last four characters.
std::string MaskKey(std::string_view key);
/// From now on `WithoutKeys` masks this key.
void ConcealKey(std::string key);
std::string WithoutKeys(std::string_view text);

namespace CrossPromotionLog {

/// Called with a text, or with a format and its arguments.
struct Writer {
    void operator()(std::string_view text) const;
    void operator()(const std::exception& failure) const { (*this)(failure.what()); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        (*this)(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    LogLevel level = LogLevel::Info;
    bool needsDebugLog = false;
};

inline constexpr Writer Info{LogLevel::Info};
inline constexpr Writer Warning{LogLevel::Warning};
inline constexpr Writer Error{LogLevel::Error};
inline constexpr Writer DebugInfo{.level = LogLevel::Info, .needsDebugLog = true};
inline constexpr Writer DebugError{.level = LogLevel::Error, .needsDebugLog = true};

}  // namespace CrossPromotionLog

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
