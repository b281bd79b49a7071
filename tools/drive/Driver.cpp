/*
 * Turns a line of text into an action on the app. Execute cuts off the command's name, finds it in
 * kCommands and hands the rest of the line to the handler as Arguments. A handler reads its
 * arguments before it acts, and may add members to a reply that already says ok. A CommandError
 * thrown at any depth becomes the error reply, while other exceptions pass through to the caller.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "devtools/console/DebugConsole.h"
#include "drive/Arguments.h"
#include "drive/BoardCommands.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace glacet::Driver {
namespace {

// The seconds that "until" waits when the line gives none.
constexpr double kDefaultPatience = 60;

// An unknown name fails here, before any waiting, rather than after the whole time has run out. A
// UI type counts as reached only when it is open and nothing is loading.
std::function<bool()> ConditionNamed(const std::string& name) {
    if (name == "ready") return IsBoardReady;
    const std::optional<UiType> type = ParseUiType(name);
    if (!type) throw CommandError("there is no UI type " + name);
    return [type] { return IsOpen(*type) && !IsLoading(); };
}

void WaitFor(Arguments& arguments, Json& /*reply*/) {
    const double seconds = arguments.Duration();
    arguments.End();
    Runtime::Current().RunFor(seconds);
}

void Until(Arguments& arguments, Json& /*reply*/) {
    const std::string name = arguments.Word();
    const double seconds = arguments.HasMore() ? arguments.Duration() : kDefaultPatience;
    arguments.End();
    const auto condition = ConditionNamed(name);
    // The cover also lifts between two requests, and what the second one brings belongs to the wait.
    const auto holdsOnceSettled = [&] {
        if (!condition()) return false;
        Settle();
        return condition();
    };
    // The condition itself runs frames through Settle, so a wait may end somewhat later than the
    // given seconds.
    if (!RunUntil(holdsOnceSettled, seconds)) {
        throw CommandError(
            fmt::format("no {} within {:g} s; open: {}", name, seconds, DumpJson(AppState()["ui"])));
    }
}

void ClickElement(Arguments& arguments, Json& /*reply*/) {
    // The name is all that is left of the line, so it may contain blanks.
    Click(arguments.Rest());
    Settle();
}

void TapGrid(Arguments& arguments, Json& /*reply*/) {
    const int row = arguments.Integer();
    const int column = arguments.Integer();
    arguments.End();
    TapCell(row, column);
}

/// The point is a pixel of a screenshot, counted from its top left corner.
void Touch(Arguments& arguments, Json& /*reply*/) {
    // Braces evaluate their parts from left to right, so X is read before Y; the arguments of a
    // function call would carry no such promise.
    const Vec2 pixel{arguments.Number(), arguments.Number()};
    arguments.End();
    const Vec2 display = Screen::DisplaySize();
    if (!Rect{0, 0, display.x, display.y}.Contains(pixel)) throw CommandError("that is off the screen");
    // As the window maps a click, on the pixel's lower left corner. The bars beside the game take none.
    const Affine toDisplay = WorldToSurface(static_cast<int>(display.x), static_cast<int>(display.y));
    // The pixel (10, 20) is taken at (10, 21) on the surface, and the inverse transform leads from
    // there to the world point that Tap expects.
    const Vec2 point = toDisplay.Inverse().Apply(Vec2{pixel.x, pixel.y + 1});
    // A touch on the bars still succeeds and merely does nothing, whereas a point off the screen
    // has failed above.
    if (Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point)) Tap(point);
    Settle();
}

void Key(Arguments& arguments, Json& /*reply*/) {
    PressKey(arguments.Rest());
    Settle();
}

void Type(Arguments& arguments, Json& /*reply*/) {
    TypeText(arguments.Verbatim());
}

/// The console is left open or closed, as it was.
void Console(Arguments& arguments, Json& /*reply*/) {
    const std::string line = arguments.Rest();
    const auto* console = Scene::Current().FindComponent<DebugConsole>();
    if (!console) throw CommandError("there is no debug console");

    // The key toggles the console. If it was open, it is closed, opened again, and stays open
    // after the line; if it was closed, it is opened for the line and closed at the end.
    const bool wasOpen = console->IsOpen();
    // Opening it is what gives its command line the keyboard.
    if (wasOpen) PressKey(DebugConsole::kKey);
    PressKey(DebugConsole::kKey);
    TypeText(line);
    PressKey("Return");
    if (!wasOpen) PressKey(DebugConsole::kKey);
    Settle();
}

void PlayMoves(Arguments& arguments, Json& /*reply*/) {
    const std::optional<int> moves = arguments.HasMore() ? std::optional(arguments.Integer()) : std::nullopt;
    arguments.End();
    // Play stops when its count equals this number. A negative one would never be met, and the bot
    // would play on to the end of the level.
    if (moves && *moves < 0) throw CommandError("the number of moves cannot be negative");
    Play(moves);
}

void ReportState(Arguments& arguments, Json& reply) {
    arguments.End();
    // Merges the members of the state into the reply itself, next to "ok", instead of nesting
    // them.
    reply.update(AppState());
}

void ReportTexts(Arguments& arguments, Json& reply) {
    arguments.End();
    reply["texts"] = VisibleTexts();
}

// The pointer is one word and the value is the rest of the line, so the JSON may contain blanks:
// "expect /board/moves 12" compares the member "moves" of "board" with 12.
void Expect(Arguments& arguments, Json& /*reply*/) {
    const std::string pointer = arguments.Word();
    const std::optional<Json> wanted = ParseJson(arguments.Rest());
    if (!wanted) throw CommandError("the expected value is not JSON");

    Json found;
    try {
        // Both a malformed pointer and a path that leads nowhere throw here, the latter for
        // instance when /board/moves is asked while the board is null.
        found = AppState().at(Json::json_pointer(pointer));
    } catch (const Json::exception&) {
        throw CommandError("the state has nothing at " + pointer);
    }
    // As plain JSON, where the order of an object's members does not count.
    if (nlohmann::json(found) != nlohmann::json(*wanted)) {
        throw CommandError(fmt::format("{} is {}, not {}", pointer, DumpJson(found), DumpJson(*wanted)));
    }
}

void Shot(Arguments& arguments, Json& /*reply*/) {
    const std::string file = arguments.Rest();
    if (!SaveScreenshot(file)) throw CommandError(file + " cannot be written");
}

struct Command {
    /// Begins with the command's name.
    std::string_view usage;
    void (*run)(Arguments& arguments, Json& reply);

    // "wait SECONDS" gives "wait". "state" has no blank, so find returns npos and substr keeps the
    // whole text.
    [[nodiscard]] std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// Both the lookup and the usage error read this table, so a new command needs only its handler and
// an entry here.
constexpr auto kCommands = std::to_array<Command>({
    {"wait SECONDS", WaitFor},
    {"until NAME [SECONDS]", Until},
    {"click NAME", ClickElement},
    {"tap ROW COL", TapGrid},
    {"touch X Y", Touch},
    {"key NAME", Key},
    {"type TEXT", Type},
    {"console LINE", Console},
    {"play [MOVES]", PlayMoves},
    {"state", ReportState},
    {"texts", ReportTexts},
    {"expect POINTER JSON", Expect},
    {"shot FILE", Shot},
});

}  // namespace

bool IsCommand(std::string_view line) {
    // Trimmed first, so an indented "#" also begins a comment.
    line = Trim(line);
    return !line.empty() && !line.starts_with('#');
}

Json Execute(std::string_view line) {
    try {
        // On a blank line the search gives npos, which min cuts down to the line's length;
        // remove_prefix must not go beyond that.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        // Drops the carriage return that getline leaves on lines ending in CR LF, which would
        // otherwise stick to the last argument.
        line = line.substr(0, line.find_first_of("\r\n"));
        const std::string_view name = line.substr(0, line.find_first_of(" \t"));
        const auto* command = std::ranges::find(kCommands, name, &Command::Name);
        if (command == kCommands.end()) throw CommandError(fmt::format("there is no command {}", name));

        // For "tap 8 0" the arguments receive " 8 0", with the blank that Verbatim counts on.
        Arguments arguments(line.substr(name.size()), command->usage);
        Json reply{{"ok", true}};
        command->run(arguments, reply);
        return reply;
    } catch (const CommandError& error) {
        // A new object, so nothing that the handler had already put into its reply gets out with
        // the error.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace glacet::Driver
