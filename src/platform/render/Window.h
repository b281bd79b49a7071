/// The desktop window: a thin shell that feeds the runtime with input and time, and shows its screen.
#pragma once

#include <memory>
#include <string>

namespace glacet {

class Runtime;

class Window {
    struct State;

public:
    /// Opens a resizable window, shaped like the current runtime's screen, that fits the desktop. Gives null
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
