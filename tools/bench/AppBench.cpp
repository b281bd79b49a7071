/// What the whole app costs on its way through the screens: opening popups, changing scenes, and a hundred
/// levels in a row. It runs without a window, on virtual time, and draws every frame at 720×1280 as a window
/// would.
#include <cstdlib>
#include <filesystem>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "ads/IAdvertisementManager.h"
#include "app/App.h"
#include "bench/FrameMeter.h"
#include "common/TemporaryFolder.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "framework/app/CoreServices.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

constexpr double kMillisecond = 1e-3;
/// Popups and scenes come and go with animations of about this length.
constexpr const char* kAnimationsEnd = "wait 0.6";

/// A new player's app on a data folder of its own, at the lobby.
class HeadlessApp {
public:
    HeadlessApp() {
        _app.emplace(*ParseOptions({"--data-dir", _folder.Path().string()}, RunMode::Headless));
        meter.emplace();
        Drive("until TitleSceneUi\nclick Start_Button\nclick guestLogin_Btn\nuntil LobbySceneUi");
    }
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;
    ~HeadlessApp() {
        meter.reset();
        _app.reset();
    }

    /// Runs the script's commands; false, with the reason in `error`, at the first that fails.
    bool Drive(std::string_view script) {
        error.clear();
        for (const std::string& line : Split(script, '\n')) {
            if (!Driver::IsCommand(line)) continue;
            const Json reply = Driver::Execute(line);
            if (!JsonBool(reply, "ok")) {
                error = fmt::format("{}: {}", line, DumpJson(reply));
                return false;
            }
        }
        return true;
    }

    /// Runs the script and gives the worst of its frames.
    std::optional<double> WorstFrameOf(std::string_view script) {
        meter->Reset();
        if (!Drive(script)) return std::nullopt;
        return meter->Worst();
    }

    std::optional<bench::FrameMeter> meter;
    std::string error;

private:
    TemporaryFolder _folder{"glacet-bench"};
    std::optional<App> _app;
};

/// The frame in which the popup is made is the one that counts; the rest of its opening animation is drawn
/// too.
void OpenPopup(benchmark::State& state, const std::string& opening, const std::string& popup) {
    HeadlessApp app;
    double worst = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto frame = app.WorstFrameOf(fmt::format("{}\nuntil {}\n{}", opening, popup, kAnimationsEnd));
        if (!frame || !app.Drive(fmt::format("key Escape\nuntil LobbySceneUi\n{}", kAnimationsEnd))) {
            return state.SkipWithError(app.error.c_str());
        }
        state.SetIterationTime(*frame);
        worst = std::max(worst, *frame);
    }
    state.counters["worst_ms"] = worst / kMillisecond;
}

BENCHMARK_CAPTURE(OpenPopup, Store, "click coin", "Store")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPopup, LevelStart, "click Level_1", "LevelStart")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

/// Into a level and out of it by its settings. Each way, the time is that of the worst frame; the counters
/// also give the CPU time of all frames from the press to the new screen, and the game time that they span,
/// which is mostly the loading cover's animation.
void ChangeOfScene(benchmark::State& state) {
    HeadlessApp app;
    struct Way {
        double worst = 0;
        double total = 0;
        double gameTime = 0;
    };
    std::map<std::string, Way> ways;
    const auto change = [&](const std::string& name, const std::string& script) {
        const double start = Clock::Current().GameTime();
        const auto frame = app.WorstFrameOf(script);
        if (!frame) return false;
        Way& way = ways[name];
        way.worst = std::max(way.worst, *frame);
        way.total = std::max(way.total, app.meter->Total());
        way.gameTime = std::max(way.gameTime, Clock::Current().GameTime() - start);
        return true;
    };

    for ([[maybe_unused]] auto _ : state) {
        if (!app.Drive("click Level_1\nuntil LevelStart") ||
            !change("to_play", "click Play_Button\nuntil PlaySceneUi") ||
            !app.Drive(
                "until ready\nclick setting_Button\nuntil Setting\nclick Quit_Button\nuntil LevelFail") ||
            !change("to_lobby", "key Escape\nuntil LobbySceneUi")) {
            return state.SkipWithError(app.error.c_str());
        }
        state.SetIterationTime(std::max(ways["to_play"].worst, ways["to_lobby"].worst));
    }
    for (const auto& [name, way] : ways) {
        state.counters[name + "_worst_ms"] = way.worst / kMillisecond;
        state.counters[name + "_cpu_ms"] = way.total / kMillisecond;
        state.counters[name + "_game_s"] = way.gameTime;
    }
}

BENCHMARK(ChangeOfScene)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Clears the first three levels, and opens the third again, which has no lesson the second time.
std::string ThirdLevelAgain() {
    std::string script;
    for (int level = 1; level <= 3; ++level) {
        script += fmt::format("{}click Play_Button\nuntil ready\nplay\nuntil LevelClear\nclick Next_Button\n",
                              level == 1 ? "click Level_1\nuntil LevelStart\n" : "until LevelStart\n");
    }
    return script + R"(until LevelStart
key Escape
until LobbySceneUi
click Level_3
until LevelStart
click Play_Button
until ready
wait 3)";
}

/// What a screen costs once it has come to rest: the CPU time of its frames, and how many of them repaint
/// anything. The board is the third level's, played again without its lesson, where the hint comes and goes.
void ScreenAtRest(benchmark::State& state, const std::string& reaching) {
    constexpr double kRest = 10;
    HeadlessApp app;
    if (!app.Drive(reaching) || !app.Drive(kAnimationsEnd)) return state.SkipWithError(app.error.c_str());
    for ([[maybe_unused]] auto _ : state) {
        app.meter->Reset();
        app.Drive(fmt::format("wait {}", kRest));
        state.SetIterationTime(app.meter->Total() / static_cast<double>(app.meter->Frames().size()));
        state.counters["painted_frames"] = app.meter->PaintedFrames();
        state.counters["frames"] = static_cast<double>(app.meter->Frames().size());
        state.counters["painted_pixels"] = static_cast<double>(app.meter->PaintedPixels());
        state.counters["core_share_%"] = 100 * app.meter->Total() / kRest;
    }
}

BENCHMARK_CAPTURE(ScreenAtRest, Lobby, "wait 2")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenAtRest, Board, ThirdLevelAgain())
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

/// A newcomer who plays on and on: a lost level is tried again, and a gate is opened with what it asks.
class Player {
public:
    explicit Player(HeadlessApp& app) : _app(app) {}

    /// One look at the screen and one press. Calls `onLevelEnd` as a level's result shows.
    bool React(const std::function<void()>& onLevelEnd) {
        static const std::map<std::string, std::string> kButtonOf{
            {"LevelStart", "Play_Button"},     {"InGameContinue", "Close_Button"},
            {"LevelFail", "Retry_Button"},     {"LevelClear", "Next_Button"},
            {"StageStatus", "Collect_Button"}, {"InfiniteLifeNotice", "Button_OK"}};

        if (!_app.Drive("wait 1")) return false;
        if (Driver::IsLoading()) return true;
        if (CoreServices::AdvertisementManager()->CheckFullScreenAds()) {
            // Its button shows only once the advertisement has played. Until then the press finds the close
            // button of the popup beneath, which the advertisement covers, and fails as a player's would.
            _app.Drive("click Close_Button");
            return true;
        }
        const Json state = Driver::AppState();
        const std::string ui = state["ui"].back().get<std::string>();
        if (ui == "LevelClear" || ui == "LevelFail") onLevelEnd();
        if (kButtonOf.contains(ui)) return _app.Drive("click " + kButtonOf.at(ui));
        if (ui == "StageLock")
            return _app.Drive(Driver::TopmostElement("Open_Button") ? "click Open_Button"
                                                                    : "click BuyUnlock_Button");
        if (ui == "LobbySceneUi")
            return _app.Drive("click " + LevelButton(state["player"]["level"].get<int>()));
        if (ui == "PlaySceneUi" && !state["board"].is_null()) return _app.Drive("play");
        return true;
    }

private:
    /// Past the last level, the last again.
    static std::string LevelButton(int level) {
        for (; level > 1; --level) {
            if (Driver::TopmostElement(fmt::format("Level_{}", level))) break;
        }
        return fmt::format("Level_{}", level);
    }

    HeadlessApp& _app;
};

/// Resident memory after levels 1, 10, 25, 50, 75 and 100, and at its highest. Between 10 and 100 it should
/// not grow.
void HundredLevelsInARow(benchmark::State& state) {
    constexpr int kLevels = 100;
    constexpr int kMostReactions = 100 * kLevels;
    for ([[maybe_unused]] auto _ : state) {
        HeadlessApp app;
        Player player(app);
        int ended = 0;
        std::vector<double> resident;
        const auto onLevelEnd = [&] {
            ++ended;
            resident.push_back(bench::ResidentMegabytes());
            if (ended % 10 == 0) fmt::print(stderr, "after {} levels: {:.1f} MB\n", ended, resident.back());
        };
        app.meter->Reset();
        for (int reaction = 0; ended < kLevels; ++reaction) {
            if (reaction == kMostReactions || !player.React(onLevelEnd)) {
                return state.SkipWithError(fmt::format("after {} levels: {}", ended, app.error).c_str());
            }
        }
        for (const int level : {1, 10, 25, 50, 75, 100}) {
            state.counters[fmt::format("rss_{}_mb", level)] = resident.at(level - 1);
        }
        state.counters["peak_rss_mb"] = bench::PeakResidentMegabytes();
        state.counters["worst_frame_ms"] = app.meter->Worst() / kMillisecond;
        state.counters["game_s"] = Clock::Current().GameTime();
    }
}

BENCHMARK(HundredLevelsInARow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glacet
