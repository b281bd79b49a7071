/*
 * Turns the program's arguments into checked options for the runtime. The parser first collects
 * them as plain text, then each text is converted by its own function, and the settings are read
 * last. A wrong value at any of these steps ends in a `StartError`, while a request for help ends
 * early without options.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/SettingsFile.h"
#include "app/StartError.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

// Both limits are themselves allowed, and hold for width and height alike.
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 4096;

/// The options as they were written.
struct CommandLine {
    std::string dataDir;
    std::string platform = "android";
    // Empty stands for an option that was not given, here and in the texts below.
    std::string screen;
    std::string seed;
    std::string scene;
    std::string config;
    std::vector<std::string> assignments;
};

std::optional<CommandLine> Read(std::vector<std::string> arguments, RunMode mode) {
    const bool isGame = mode == RunMode::Window;
    CLI::App parser(
        isGame ? "Glacet, a match-3 game." : "Runs Glacet without a window, on commands from standard input.",
        isGame ? "glacet" : "glacet-drive");
    // An option given twice takes its last value instead of being refused. This has to come before
    // the options are added, since they copy these defaults as they are made.
    parser.option_defaults()->take_last();
    CommandLine line;
    parser.add_option("--data-dir", line.dataDir, "The app's data folder")->type_name("DIR");
    parser.add_option("--platform", line.platform, "Whose code paths run")->type_name("android|ios|editor");
    parser.add_option("--screen", line.screen, "The game's screen, 720x1280 by default")->type_name("WxH");
    parser.add_option("--seed", line.seed, "The seed of all that is random")->type_name("N");
    parser.add_option("--scene", line.scene, "A test scene in place of the first one")->type_name("NAME");
    parser.add_option("--config", line.config, "Settings, over the defaults")->type_name("FILE");
    // Undoes the rule above: each `--set` takes one value and all are kept in order, so `--set a=1
    // --set b=2` gives two assignments.
    parser.add_option("--set", line.assignments, "One setting, over those")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->take_all();

    try {
        // The parser takes its arguments from the back.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // Help arrives as an exception derived from `ParseError`, so this handler has to stand
        // before the general one.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(error.what());
    }
    return line;
}

std::filesystem::path DefaultDataDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // A path cannot be made from a null pointer, so an unset variable is treated as an empty
        // one.
        return std::filesystem::path(value ? value : "");
    };
    // A relative path is ignored, as the XDG rules ask, and so is an empty one; both fall through
    // to the home folder.
    if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "glacet";
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/glacet";
    throw StartError("there is no home folder: name a data folder with --data-dir");
}

// The match is exact, so `Android` with a capital is refused.
TargetPlatform ParsePlatform(std::string_view name) {
    if (name == "android") return TargetPlatform::Android;
    if (name == "ios") return TargetPlatform::Ios;
    if (name == "editor") return TargetPlatform::Editor;
    throw StartError(fmt::format("--platform takes android, ios or editor, not \"{}\"", name));
}

void ApplyScreen(std::string_view text, RuntimeOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Anything but two parts, or a part that is no number, becomes 0 and so fails the range
        // check below. `720x1280` gives 720 and 1280, while `720` alone is refused.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw StartError(fmt::format("--screen takes WxH, each from {} to {}, not \"{}\"", kSmallestSide,
                                     kLargestSide, text));
    };
    options.screenWidth = side(0);
    options.screenHeight = side(1);
}

std::uint64_t ParseSeed(std::string_view text) {
    // Read as signed so that a minus is noticed: -1 would otherwise turn into the largest unsigned
    // seed. The price is that seeds end at the largest signed 64-bit number.
    const std::optional<std::int64_t> seed = ParseInt64(text);
    if (!seed || *seed < 0)
        throw StartError(fmt::format("--seed takes a whole number from 0, not \"{}\"", text));
    return *seed;
}

}  // namespace

std::optional<AppOptions> ParseOptions(std::vector<std::string> arguments, RunMode mode) {
    const std::optional<CommandLine> line = Read(std::move(arguments), mode);
    if (!line) return std::nullopt;

    RuntimeOptions runtime;
    // Headless runs keep the runtime's own defaults for both.
    if (mode == RunMode::Window) {
        runtime.virtualStart.reset();
        // Drawn before `--seed` is looked at, so that a given seed replaces it.
        runtime.seed = std::random_device()();
    }
    // The default is worked out only when needed, so a missing home folder does no harm once a
    // folder is named.
    runtime.dataDir = line->dataDir.empty() ? DefaultDataDir() : std::filesystem::path(line->dataDir);
    runtime.platform = ParsePlatform(line->platform);
    if (!line->screen.empty()) ApplyScreen(line->screen, runtime);
    if (!line->seed.empty()) runtime.seed = ParseSeed(line->seed);
    // Later sources win: the defaults, then the file, then the assignments.
    runtime.settings =
        LoadSettings(runtime.assetsDir / "data/settings.json", line->config, line->assignments);
    return AppOptions{std::move(runtime), line->scene};
}

}  // namespace glacet
