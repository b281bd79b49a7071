#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Utf8.h"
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

bool IsControl(char32_t character) {
    return (character < 0x20 && character != '\n' && character != '\t') ||
           (character >= 0x7f && character < 0xa0);
}

/// Replies and files are logged as they came, so a control character or a broken one would reach the
/// terminal as a command of its own.
std::string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::replace_if(characters, IsControl, kReplacementCharacter);
    return EncodeUtf8(characters);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
    if (level >= TheLogger().threshold) {
        const std::string line = fmt::format("{}{}\n", Prefix(level), Printable(text));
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
