#include "journeys/DriverProcess.h"

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

std::string ShellWord(std::string_view text) {
    return " '" + ReplaceAll(text, "'", R"('\'')") + "'";
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

DriverOutcome RunDriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& options,
                               const std::string& input) {
    std::ofstream(folder / "input") << input;
    const std::filesystem::path program = DefaultAssetsDir().parent_path() / "glacet-drive";
    std::string command =
        "cd" + ShellWord(folder.string()) + " && exec" + ShellWord(program.string()) + " --data-dir data";
    for (const std::string& option : options) command += ShellWord(option);
    const int status = std::system((command + " <input >replies 2>log").c_str());

    DriverOutcome outcome{.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                          .log = LinesOf(folder / "log")};
    for (const std::string& line : LinesOf(folder / "replies")) {
        outcome.replies.push_back(ParseJson(line).value_or(Json(line)));
    }
    return outcome;
}

}  // namespace glacet
