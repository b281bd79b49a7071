/// The command line that the game and the driver share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace glacet {

/// In a window the app follows the system's clock and, unless told otherwise, draws a new seed. Without one
/// it runs on virtual time, the same on every run.
enum class RunMode { Window, Headless };

struct AppOptions {
    RuntimeOptions runtime;
    /// A test scene to show in place of the first one; usually empty.
    std::string scene;
};

/// `arguments` are those after the program's name. Gives nothing once it has printed the help that was asked
/// for, and throws `StartError` for a wrong option or setting.
std::optional<AppOptions> ParseOptions(std::vector<std::string> arguments, RunMode mode);

}  // namespace glacet
