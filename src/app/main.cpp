#include <cstdlib>

#include <malloc.h>

#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/render/Window.h"

int main(int argc, char** argv) {
    using namespace glacet;
    // The game's other threads allocate little and seldom at the same time as the main one. A heap of their
    // own apiece would keep what they once held for good.
    mallopt(M_ARENA_MAX, 1);
    Window::SetClass("Glacet");
    return RunApp(argc, argv, RunMode::Window, [](App& app) {
        std::string error;
        const auto window = Window::Open("Glacet", error);
        if (!window) {
            LogError(error);
            return EXIT_FAILURE;
        }
        window->Run(app.GetRuntime());
        return EXIT_SUCCESS;
    });
}
