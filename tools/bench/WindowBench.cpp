/// How soon a new player's window shows its first frame, from the moment that the app starts being put
/// together. It needs a display; the time is wall time, for that is what the player waits.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "common/TemporaryFolder.h"
#include "platform/core/Runtime.h"
#include "platform/render/Window.h"

namespace glacet {
namespace {

void WindowUp(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return state.SkipWithError("no display");
    for ([[maybe_unused]] auto _ : state) {
        const TemporaryFolder folder("glacet-bench");
        const auto start = std::chrono::steady_clock::now();
        {
            App app(*ParseOptions({"--data-dir", folder.Path().string()}, RunMode::Window));
            std::string error;
            const auto window = Window::Open("Glacet", error);
            if (!window) return state.SkipWithError("the window cannot be opened");
            // The loop ends once the first frame is shown, or when it was due to end, whichever is later.
            Runtime& runtime = app.GetRuntime();
            runtime.OnFrameStart.Add(runtime, [&runtime] { runtime.RequestQuit(); });
            window->Run(runtime);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
}

BENCHMARK(WindowUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glacet
