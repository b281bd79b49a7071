/// The in-game console: the log, and a line for commands. The backquote key opens and closes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class InputField;
class LogView;

class DebugConsole final : public Component {
public:
    static constexpr const char* kKey = "`";

    void Configure(const Properties& properties) override;

    void AddCommand(std::string name, std::string description, Action<> handler);
    /// Each of these takes one number.
    void AddIntCommand(std::string name, std::string description, Action<int> handler);
    void AddFloatCommand(std::string name, std::string description, Action<float> handler);

    /// What is wrong with the line is logged, with the way to put it right.
    void Execute(std::string_view line) const;

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] std::string GetAllLogs() const;

private:
    struct Command {
        std::string name;
        std::string description;
        /// In words, such as "one number".
        std::string_view takes;
        /// Is given the rest of the line, and says whether it was what the command takes.
        std::function<bool(std::string_view)> run;
    };

    void Update() override;
    void SetOpen(bool isOpen) const;
    void Submit(const std::string& line) const;
    void ListCommands() const;

    SceneObject* _window = nullptr;
    LogView* _log = nullptr;
    InputField* _commandLine = nullptr;
    std::vector<Command> _commands;
};

}  // namespace glacet
