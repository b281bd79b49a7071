/// The log. Lines go to standard error and to whoever listens. No token, receipt or key may be written here.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/Lifetime.h"

namespace glacet {

enum class LogLevel { Info, Warning, Error, Silent };

void WriteLog(LogLevel level, std::string_view text);

/// Lines below `level` stay off standard error. Listeners still get them.
void SetLogThreshold(LogLevel level);
void ListenToLog(Lifetime owner, std::function<void(LogLevel, std::string_view)> listener);

/// Whether anybody would see a line of this level; if not, it is not even formatted.
bool IsLogged(LogLevel level);

/// Called with a text, which is written as it stands, or with a format and its arguments.
template <LogLevel level>
struct LogWriter {
    void operator()(std::string_view text) const { WriteLog(level, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        if (IsLogged(level)) WriteLog(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr LogWriter<LogLevel::Info> LogInfo;
inline constexpr LogWriter<LogLevel::Warning> LogWarning;
inline constexpr LogWriter<LogLevel::Error> LogError;

/// For what only a programmer's mistake can bring about: logs the text and aborts.
[[noreturn]] void Fatal(std::string_view text);

}  // namespace glacet
