/// The desktop window: a thin shell that feeds the runtime with input and time, and shows its screen.
#pragma once

#include <memory>
#include <string>

namespace glacet {

class Runtime;

class Window {
    struct State;

public:
    /// Names the class by which the desktop groups the game's windows and finds their launcher. It changes
    /// the environment, so it comes first in `main`, before any thread starts.
    static void SetClass(const char* name);
    /// Opens a resizable window, shaped like the current runtime's display, that fits the desktop. Gives null
    /// and says why in `error` when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
    explicit Window(std::unique_ptr<State> state);
    ~Window();

    /// Runs and shows frames until the window is closed or the runtime is asked to quit.
    void Run(Runtime& runtime);

private:
    std::unique_ptr<State> _state;
};

}  // namespace glacet
