#include <cstdlib>

#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/render/Window.h"

int main(int argc, char** argv) {
    using namespace glacet;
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
