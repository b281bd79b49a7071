/// The SDK's way to the log. Each takes a text, which is written unchanged, or a format and its arguments.
#pragma once

#include <exception>

#include "platform/core/Log.h"

namespace glacet::Log {

struct ErrorWriter : LogWriter<LogLevel::Error> {
    using LogWriter::operator();
    void operator()(const std::exception& failure) const { WriteLog(LogLevel::Error, failure.what()); }
};

inline constexpr LogWriter<LogLevel::Info> Info;
inline constexpr LogWriter<LogLevel::Warning> Warning;
inline constexpr ErrorWriter Error;

inline constexpr auto DebugInfo = Info;
inline constexpr auto DebugWarning = Warning;
inline constexpr auto DebugError = Error;

}  // namespace glacet::Log
