/*
 * Answers questions about the machine from SDL, the system, the settings and the run's options.
 * The identifier, the last clipboard text set and the opened addresses are kept in one shared
 * state. Without a window that state stands in for the system: the clipboard is read back from it,
 * and addresses are noted there without a browser being started.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace glacet::Device {
namespace {

constexpr std::string_view kIdentifierFile = "device-id.txt";
constexpr std::size_t kIdentifierLength = 32;
constexpr std::array<std::string_view, 4> kOpenableSchemes{"https://", "http://", "market://",
                                                           "itms-apps://"};

struct State {
    std::string identifier;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

RuntimeLocal<State> state;

bool HasWindow() {
    return !Runtime::Current().IsHeadless();
}

// The form that `LoadOrMakeIdentifier` writes: 32 lower-case hexadecimal digits and nothing else.
// A stored file that differs, even by a line break at its end, is not used, and a new identifier
// replaces it.
bool IsIdentifier(std::string_view text) {
    return text.size() == kIdentifierLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string LoadOrMakeIdentifier() {
    const auto file = Files::DataDir() / kIdentifierFile;
    if (auto stored = Files::Read(file); stored && IsIdentifier(*stored)) return *stored;

    // A generator of its own, so that a first run draws the same numbers for the game as any later one.
    Random random = Random(~Runtime::Current().Options().seed).Fork();
    // Each number is padded with zeros to 16 digits, so that two make the 32 that `IsIdentifier`
    // asks for. Without the padding a small number would give a file that the next run refuses.
    std::string identifier = fmt::format("{:016x}", random.Next());
    identifier += fmt::format("{:016x}", random.Next());
    // A failed write is only logged: the identifier is still returned, and `UniqueIdentifier`
    // keeps it in the state.
    if (!Files::Write(file, identifier)) LogError("The device identifier cannot be stored.");
    return identifier;
}

bool IsOpenable(std::string_view url) {
    return std::ranges::any_of(kOpenableSchemes,
                               [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

TargetPlatform Platform() {
    return Runtime::Current().Options().platform;
}

// The file is read, or written, on the first call only; later calls answer from the state.
std::string UniqueIdentifier() {
    if (state->identifier.empty()) state->identifier = LoadOrMakeIdentifier();
    return state->identifier;
}

std::string Model() {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string_view Type() {
    const std::string_view system = SDL_GetPlatform();
    if (system == "Android" || system == "iOS") return "Handheld";
    if (system == "Linux" || system == "Windows" || system == "Mac OS X") return "Desktop";
    return "Unknown";
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Locale() {
    // The setting wins over the system, with or without a window.
    if (std::string set = Settings::Current().String("device.locale"); !set.empty()) return set;
    // A run without a window must come out the same on every machine.
    const char* language = HasWindow() ? std::getenv("LANG") : nullptr;
    // "de_DE.UTF-8" becomes "de-DE". "C", "POSIX" or no value leaves no hyphen, so "en-US" is
    // returned. `Split` gives at least one piece, so `front` is valid even for an empty text.
    const std::string system = ReplaceAll(Split(language ? language : "", '.').front(), "_", "-");
    return system.find('-') == system.npos ? "en-US" : system;
}

int UtcOffsetSeconds() {
    const std::time_t now = Clock::Current().UnixSeconds();
    std::tm local{};
    // `localtime_r` need not read the time zone by itself, so it is loaded first. The offset is
    // the one in force at the clock's time, daylight saving included.
    tzset();
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::string AppVersion() {
    return Settings::Current().String("app.version");
}

std::string AppIdentifier() {
    return Settings::Current().String("app.identifier");
}

void SetClipboard(std::string text) {
    // SDL gets the text first, because the next line moves it away.
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
    state->clipboard = std::move(text);
}

std::string Clipboard() {
    if (!HasWindow()) return state->clipboard;
    // SDL hands over a copy that must be released with `SDL_free`; the returned string is built
    // before that happens.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        LogWarning("Refused to open an address that is no web or store address.");
        return false;
    }
    // Noted before the system is asked, so the list also holds addresses that it then failed to
    // open. The stored string also ends in the zero that SDL needs, which a view need not have.
    const std::string& opened = state->openedUrls.emplace_back(url);
    return !HasWindow() || SDL_OpenURL(opened.c_str()) == 0;
}

const std::vector<std::string>& OpenedUrls() {
    return state->openedUrls;
}

}  // namespace glacet::Device
