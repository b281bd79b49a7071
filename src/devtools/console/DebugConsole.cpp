/*
 * Turns typed lines into calls of registered handlers. Each Add method wraps its handler in a
 * function that checks the argument and returns false if it does not fit. Submit echoes the line
 * and passes it to Execute, which finds the command by name, runs it and logs a warning on a false
 * result. Update and the close button both go through SetOpen.
 */
#include "devtools/console/DebugConsole.h"

#include <algorithm>

#include "devtools/console/LogView.h"
#include "platform/core/Strings.h"
#include "platform/device/Input.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace glacet {
namespace {

// Joins a parser and a handler into the form that Command::run needs. When the text is no number,
// the handler is not called and the result is false.
template <class Number>
auto Parsing(std::optional<Number> (*parse)(std::string_view), Action<Number> handler) {
    return [parse, handler = std::move(handler)](std::string_view argument) {
        const std::optional<Number> number = parse(argument);
        // Tests whether there is a number, not its value, so 0 reaches the handler.
        if (number) handler(*number);
        return number.has_value();
    };
}

}  // namespace

void DebugConsole::Configure(const Properties& properties) {
    _window = properties.Object("ConsoleWindow");
    _log = properties.Ref<LogView>("Log");
    _commandLine = properties.Ref<InputField>("command_Field");
    _commandLine->OnSubmit.Add(this, &DebugConsole::Submit);
    // The key that opens the console is typed as well.
    _commandLine->OnValueChanged().Subscribe(this, [this](const std::string& line) {
        // The check also ends the chain: if setting the value announces a change in turn, the
        // cleaned line no longer holds the key.
        if (line.find(kKey) != std::string::npos) _commandLine->SetValue(ReplaceAll(line, kKey, ""));
    });
    properties.Ref<Button>("Close_Button")->OnClick.Add(this, [this] { SetOpen(false); });
}

void DebugConsole::AddCommand(std::string name, std::string description, Action<> handler) {
    const auto run = [handler = std::move(handler)](std::string_view argument) {
        // Any argument refuses the call, so "dpi 3" runs nothing and brings the warning that the
        // command takes no argument.
        if (argument.empty()) handler();
        return argument.empty();
    };
    _commands.push_back({std::move(name), std::move(description), "no argument", run});
}

void DebugConsole::AddIntCommand(std::string name, std::string description, Action<int> handler) {
    _commands.push_back(
        {std::move(name), std::move(description), "one whole number", Parsing(ParseInt, std::move(handler))});
}

void DebugConsole::AddFloatCommand(std::string name, std::string description, Action<float> handler) {
    _commands.push_back(
        {std::move(name), std::move(description), "one number", Parsing(ParseFloat, std::move(handler))});
}

void DebugConsole::Execute(std::string_view line) const {
    line = Trim(line);
    if (line.empty()) return ListCommands();

    // " setmove 5 " is trimmed and split into "setmove" and "5". Without a space, find gives npos,
    // the name is the whole line and the argument is empty.
    const std::string_view name = line.substr(0, line.find(' '));
    // Names must match exactly, capitals included. Of two commands with the same name the first
    // one added runs.
    const auto command = std::ranges::find(_commands, name, &Command::name);
    if (command == _commands.end()) {
        LogWarning("There is no command \"{}\". An empty line lists the commands.", name);
    } else if (!command->run(Trim(line.substr(name.size())))) {
        LogWarning("The command \"{}\" takes {}.", name, command->takes);
    }
}

bool DebugConsole::IsOpen() const {
    return _window->IsActiveSelf();
}

std::string DebugConsole::GetAllLogs() const {
    return _log->AllText();
}

void DebugConsole::Update() {
    if (Input::KeyPressed(kKey)) SetOpen(!IsOpen());
}

void DebugConsole::SetOpen(bool isOpen) const {
    _window->SetActive(isOpen);
    // The focus comes after the window is active, so that typing can start at once.
    if (isOpen) _commandLine->Focus();
}

void DebugConsole::Submit(const std::string& line) const {
    _commandLine->SetValue("");
    // Logged before the command runs, so that its output stands below the line that caused it.
    LogInfo("> {}", line);
    Execute(line);
}

void DebugConsole::ListCommands() const {
    for (const Command& command : _commands) {
        // Gives "setmove (one whole number)", or "getaspect (no argument): Show current screen
        // aspect ratio" when there is a description.
        LogInfo("{} ({}){}{}", command.name, command.takes, command.description.empty() ? "" : ": ",
                command.description);
    }
}

}  // namespace glacet
