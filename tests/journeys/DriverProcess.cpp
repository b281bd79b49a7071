/*
 * Runs the driver program through a shell in a given folder and gathers its replies, log and exit
 * status from files there. A run either reads its input to the end or is killed after its last
 * reply. The journey helper builds on the first kind and judges each reply in turn.
 */
#include "journeys/DriverProcess.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "standin/backend/store/Database.h"
#include "support/JourneyScript.h"

namespace glacet {
namespace {

std::string ShellWord(std::string_view text) {
    // Quotes one word and puts a space before it, so words can simply be appended. A quote within
    // closes the string, is escaped, and opens it again: it's becomes 'it'\''s'.
    return " '" + ReplaceAll(text, "'", R"('\'')") + "'";
}

// A file that is not there gives no lines, as "mapped" does after a run that was not killed.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string DriverCommand(const std::vector<std::string>& options) {
    const std::filesystem::path program = DefaultAssetsDir().parent_path() / "glacet-drive";
    std::string command = ShellWord(program.string()) + " --data-dir data";
    for (const std::string& option : options) command += ShellWord(option);
    return command;
}

/// `script` runs in `folder`, finds the file "input" there, and leaves "replies" and "log".
DriverOutcome RunInShell(const std::filesystem::path& folder, const std::string& script,
                         const std::string& input) {
    // The stream is a temporary and closes at the end of the statement, so the input is on disk
    // before the shell starts.
    std::ofstream(folder / "input") << input;
    // If the folder cannot be entered the shell leaves, rather than run the script somewhere else.
    const int status = std::system(("cd" + ShellWord(folder.string()) + " || exit; " + script).c_str());

    DriverOutcome outcome{.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                          .log = LinesOf(folder / "log"),
                          .mapped = LinesOf(folder / "mapped")};
    // A reply that is not JSON is kept as a string, so the replies still line up with the
    // commands.
    for (const std::string& line : LinesOf(folder / "replies")) {
        outcome.replies.push_back(ParseJson(line).value_or(Json(line)));
    }
    return outcome;
}

}  // namespace

DriverOutcome RunDriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& options,
                               const std::string& input) {
    // With exec the program takes the shell's place, so its own exit status or signal is what gets
    // reported.
    return RunInShell(folder, "exec" + DriverCommand(options) + " <input >replies 2>log", input);
}

// The number of newlines in the input is the number of replies awaited: six lines, six replies. A
// blank line or a comment would get no reply and leave head waiting. The memory map is copied
// before the kill, while the process still exists. The last wait hands on the status of the killed
// program, 128 plus the signal's number.
DriverOutcome KillDriverProcessAfter(const std::filesystem::path& folder, const std::string& input,
                                     const std::vector<std::string>& options) {
    // The shell keeps the pipe open, so the program never sees the end of its input.
    return RunInShell(
        folder,
        "mkfifo in out;" + DriverCommand(options) +
            " <in >out 2>log & exec 3>in; cat input >&3;"
            " head -n $(wc -l <input) out >replies; cat /proc/$!/maps >mapped; kill -9 $!; rm in out;"
            " wait $! 2>/dev/null",
        input);
}

DriverOutcome RunLeg(const std::filesystem::path& folder, std::string_view options, std::string_view script) {
    const std::vector<JourneyLeg> legs = ParseJourney(fmt::format("# options: {}\n{}", options, script));
    std::string input;
    for (const JourneyStep& step : legs.at(0).steps) input += step.command + '\n';
    const DriverOutcome outcome = RunDriverProcess(folder, legs[0].options, input);
    // Replies belong to steps by position. Once one is missing the later ones are too, so the
    // first gap is reported and the loop ends.
    for (std::size_t i = 0; i < legs[0].steps.size(); ++i) {
        if (i >= outcome.replies.size()) {
            ADD_FAILURE() << "No reply to: " << legs[0].steps[i].line;
            break;
        }
        EXPECT_TRUE(legs[0].steps[i].Judge(outcome.replies[i])) << "at step " << i + 1;
    }
    EXPECT_EQ(outcome.exitStatus, 0);
    return outcome;
}

std::int64_t RecordedEnds(const std::filesystem::path& folder, int level) {
    standin::backend::Database database(folder / "data" / "backend.sqlite");
    // A level that has no row yet counts as zero ends.
    return database.Number("SELECT tries FROM level_result WHERE gid = ?", {level}).value_or(0);
}

}  // namespace glacet
