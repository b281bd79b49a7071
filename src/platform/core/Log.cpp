#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include "platform/reactive/Event.h"

namespace glacet {
namespace {

/// The log is older than any runtime and outlives it, so that starting and stopping can be logged.
struct Logger {
    LogLevel threshold = LogLevel::Info;
    Event<LogLevel, std::string_view> onLine;
};

Logger& TheLogger() {
    static Logger logger;
    return logger;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
    if (level >= TheLogger().threshold) {
        const std::string line = fmt::format("{}{}\n", Prefix(level), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    TheLogger().onLine.Raise(level, text);
}

void SetLogThreshold(LogLevel level) {
    TheLogger().threshold = level;
}

void ListenToLog(Lifetime owner, std::function<void(LogLevel, std::string_view)> listener) {
    TheLogger().onLine.Add(std::move(owner), std::move(listener));
}

bool IsLogged(LogLevel level) {
    return level >= TheLogger().threshold || TheLogger().onLine.HasHandlers();
}

void Fatal(std::string_view text) {
    SetLogThreshold(LogLevel::Error);
    WriteLog(LogLevel::Error, text);
    std::abort();
}

}  // namespace glacet
