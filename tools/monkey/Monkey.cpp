#include "monkey/Monkey.h"

#include <cmath>
#include <deque>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "drive/BoardCommands.h"
#include "drive/Driver.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/device/Screen.h"
#include "platform/storage/Json.h"

namespace glacet::monkey {
namespace {

/// So long on one UI stack, and the player tries every way out that it sees.
constexpr double kStuckSeconds = 120;
/// What a way out has to show that it leads somewhere.
constexpr double kProbePatience = 5;
/// Longer than a request with its retries takes to time out, while the player goes on pressing what it sees.
constexpr double kLongestCover = 180;
constexpr std::size_t kRememberedActions = 40;
/// A screen with more buttons than this has its ways out among them.
constexpr std::size_t kMostProbedButtons = 60;
/// Keeps the player's draws apart from those of the app, which has the same seed.
constexpr std::uint64_t kOwnStream = 0x6d6f6e6b6579;

constexpr std::string_view kOtherKeys[] = {"Return", "Backspace", "Space", "Tab", "`", "A", "Q", "1"};
/// What is typed after a key, mostly into the debug console: some of its commands, right and wrong, and
/// rubbish.
constexpr std::string_view kTypings[] = {"help",
                                         "setmove 3",
                                         "setmove -1",
                                         "showad 1",
                                         "showad 99",
                                         "closebanner",
                                         "closemrec",
                                         "setaspect 0",
                                         "getaspect",
                                         "dpi",
                                         "delete",
                                         "ncp",
                                         "resetconsent",
                                         "mediationtool",
                                         "adid",
                                         "x",
                                         "   ",
                                         "\xc3\xa9t\xc3\xa9",
                                         "99999999999999999999"};

class Monkey {
public:
    Monkey(std::uint64_t seed, Outcome& outcome) : _random(seed ^ kOwnStream), _outcome(outcome) {}

    void Run(double seconds, const std::function<void()>& beforeAction) {
        const double start = Now();
        _loadingSince = start;
        Observe();
        while (Now() - start < seconds && _outcome.finding.empty()) {
            if (beforeAction) beforeAction();
            if (Now() - _stackSince >= kStuckSeconds) {
                Probe();
            } else {
                Act();
            }
            Observe();
        }
        _outcome.gameSeconds = Now() - start;
    }

private:
    static double Now() { return Clock::Current().RealTime(); }

    static std::string Stack() {
        const Json state = Driver::AppState();
        return DumpJson(Json::array({state["app"], state["ui"]}));
    }

    void Observe() {
        const Json state = Driver::AppState();
        for (const Json& ui : state["ui"]) _outcome.screens.insert(ui.get<std::string>());
        if (!JsonBool(state, "loading")) {
            _loadingSince = Now();
        } else if (Now() - _loadingSince > kLongestCover) {
            _outcome.finding = fmt::format("the loading cover has stayed up on {} for {:.0f} s",
                                           DumpJson(state["ui"]), Now() - _loadingSince);
        }
        std::string stack = Stack();
        if (stack == _stack) return;
        _stack = std::move(stack);
        _stackSince = Now();
    }

    void Remember(std::string action) {
        _actions.push_back(fmt::format("{:.2f} {}", Now(), action));
        // The log shows what the app did in answer.
        LogInfo("monkey at {}", _actions.back());
        if (_actions.size() > kRememberedActions) _actions.pop_front();
        _outcome.lastActions.assign(_actions.begin(), _actions.end());
    }

    /// False once a command has failed, which is a finding: the player only asks for what it can do.
    bool Do(const std::string& line) {
        Remember(line);
        const Json reply = Driver::Execute(line);
        if (JsonBool(reply, "ok")) return true;
        _outcome.finding = fmt::format("the command \"{}\" failed: {}", line, JsonString(reply, "error"));
        return false;
    }

    bool Touch(Vec2 point) {
        ++_outcome.touches;
        const Vec2 size = Screen::Size();
        // From the world, whose y grows upwards, to a pixel of the screen.
        const float x = std::clamp(std::round(point.x), 0.0f, size.x - 1);
        const float y = std::clamp(std::round(size.y - 1 - point.y), 0.0f, size.y - 1);
        return Do(fmt::format("touch {:g} {:g}", x, y));
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
    }

    void PressButton(const std::vector<Driver::Button>& buttons) {
        const Driver::Button& button = _random.Pick(buttons);
        Remember("# " + button.name);
        Touch(button.centre);
    }

    /// A few good moves take the player to the ends of levels, and on to the next.
    void LetBotPlay() {
        const int moves = _random.Range(1, 6);
        _outcome.botMoves += moves;
        const std::string line = fmt::format("play {}", moves);
        Remember(line);
        const Json reply = Driver::Execute(line);
        if (JsonBool(reply, "ok")) return;
        // The bot waits for the board alone, and a failed request or an armed item may come between.
        const Json state = Driver::AppState();
        const bool isCovered =
            state["ui"].size() > 1 || JsonBool(state, "loading") || Driver::IsConsoleOpen();
        if (isCovered) return Remember("# the bot stopped: " + JsonString(reply, "error"));
        _outcome.finding = fmt::format("the command \"{}\" failed: {}", line, JsonString(reply, "error"));
    }

    /// A cell, and often a neighbour after it, which is how a swap is made.
    void TapBoard() {
        const int row = _random.Range(8, 16);
        const int column = _random.Range(0, 8);
        ++_outcome.touches;
        if (!Do(fmt::format("tap {} {}", row, column)) || !_random.Chance(0.7f)) return;
        const bool isAcross = _random.Chance(0.5f);
        const int step = _random.Chance(0.5f) ? 1 : -1;
        const int nextRow = std::clamp(row + (isAcross ? 0 : step), 8, 15);
        const int nextColumn = std::clamp(column + (isAcross ? step : 0), 0, 7);
        if (!Driver::BoardState().is_null()) {
            ++_outcome.touches;
            Do(fmt::format("tap {} {}", nextRow, nextColumn));
        }
    }

    /// Mostly up or down, as lists and the map scroll.
    void DragSomewhere() {
        const Vec2 from = AnyPoint();
        Vec2 to = AnyPoint();
        if (_random.Chance(0.7f)) to.x = from.x;
        ++_outcome.drags;
        Remember(fmt::format("# drag {:g} {:g} to {:g} {:g}", from.x, from.y, to.x, to.y));
        Driver::Drag(from, to);
        Driver::Settle();
    }

    void PressOtherKey() {
        const std::string_view key = _random.Pick(kOtherKeys);
        ++_outcome.keys;
        if (!Do(fmt::format("key {}", key)) || !_random.Chance(0.5f)) return;
        if (Do(fmt::format("type {}", _random.Pick(kTypings)))) Do("key Return");
    }

    void Wait() {
        const double seconds = _random.Chance(0.8f) ? _random.Range(0.5f, 5.0f) : _random.Range(5.0f, 45.0f);
        Do(fmt::format("wait {:.2f}", seconds));
    }

    void Act() {
        const std::vector<Driver::Button> buttons = Driver::Buttons();
        const bool hasBoard = !Driver::BoardState().is_null();
        const float roll = _random.Range(0.0f, 1.0f);
        if (roll < 0.45f && !buttons.empty()) {
            PressButton(buttons);
        } else if (roll < 0.65f && hasBoard) {
            // The bot's taps would go to the console.
            if (_random.Chance(0.3f) && Driver::IsBoardReady() && !Driver::IsConsoleOpen()) {
                LetBotPlay();
            } else {
                TapBoard();
            }
        } else if (roll < 0.73f) {
            Touch(AnyPoint());
        } else if (roll < 0.80f) {
            DragSomewhere();
        } else if (roll < 0.87f) {
            ++_outcome.keys;
            Do("key Escape");
        } else if (roll < 0.91f) {
            PressOtherKey();
        } else {
            Wait();
        }
        if (_outcome.finding.empty()) Do(fmt::format("wait {:.2f}", _random.Range(0.05f, 1.0f)));
    }

    /// Whether the stack changed within a while of the last press.
    bool HasLeft(const std::string& stack) {
        return Driver::RunUntil([&] { return Stack() != stack; }, kProbePatience);
    }

    /// True while the stack stays as it was and nothing has been found.
    bool PressEscape(const std::string& stack) {
        ++_outcome.keys;
        return Do("key Escape") && !HasLeft(stack) && _outcome.finding.empty();
    }

    using Tried = std::set<std::pair<std::string, std::pair<float, float>>>;

    static const Driver::Button* Untried(const std::vector<Driver::Button>& buttons, const Tried& tried) {
        const auto untried = std::ranges::find_if(buttons, [&](const Driver::Button& button) {
            return !tried.contains({button.name, {button.centre.x, button.centre.y}});
        });
        return untried == buttons.end() ? nullptr : &*untried;
    }

    /// False once the cover is down, and true if it stays or the stack has been left meanwhile.
    bool AwaitCover(const std::string& stack) {
        // What the last press began, such as an advertisement's reward, may still be on its way.
        const double coveredSince = Now();
        const auto hasLeft = [&] { return Stack() != stack; };
        if (!Driver::RunUntil([&] { return hasLeft() || !Driver::IsLoading(); }, kLongestCover)) {
            _outcome.finding = fmt::format("the loading cover has stayed up on {} for {:.0f} s", stack,
                                           Now() - coveredSince);
        }
        return hasLeft() || !_outcome.finding.empty();
    }

    /// Escape, and then every button in view, each once, until one of them leads off this stack. What a
    /// button opens on the same stack, such as a panel or a sheet, has its buttons tried in turn; once
    /// nothing is left to try, Escape closes it and uncovers what is behind.
    void Probe() {
        const std::string stack = _stack;
        Remember("# probe " + stack);
        if (!PressEscape(stack)) return;
        Tried tried;
        while (tried.size() < kMostProbedButtons) {
            std::vector<Driver::Button> buttons = Driver::Buttons();
            const Driver::Button* untried = Untried(buttons, tried);
            if (!untried && Driver::IsLoading()) {
                if (AwaitCover(stack)) return;
                continue;
            }
            if (!untried) {
                if (!PressEscape(stack)) return;
                buttons = Driver::Buttons();
                untried = Untried(buttons, tried);
            }
            if (!untried) {
                _outcome.finding = fmt::format(
                    "no way off {} after {:.0f} s: neither Escape nor any of its {} buttons leads anywhere",
                    stack, Now() - _stackSince, tried.size());
                return;
            }
            tried.insert({untried->name, {untried->centre.x, untried->centre.y}});
            Remember("# " + untried->name);
            if (!Touch(untried->centre) || HasLeft(stack)) return;
        }
    }

    Random _random;
    Outcome& _outcome;
    std::string _stack;
    double _stackSince = 0;
    double _loadingSince = 0;
    std::deque<std::string> _actions;
};

}  // namespace

void Outcome::Add(const Outcome& other) {
    gameSeconds += other.gameSeconds;
    touches += other.touches;
    drags += other.drags;
    keys += other.keys;
    botMoves += other.botMoves;
    screens.insert(other.screens.begin(), other.screens.end());
}

Json ToJson(const Outcome& outcome) {
    return {{"game_seconds", outcome.gameSeconds},
            {"touches", outcome.touches},
            {"drags", outcome.drags},
            {"keys", outcome.keys},
            {"bot_moves", outcome.botMoves},
            {"screens", outcome.screens},
            {"finding", outcome.finding},
            {"last_actions", outcome.lastActions}};
}

Outcome OutcomeFrom(const Json& json) {
    return {.gameSeconds = json.at("game_seconds").get<double>(),
            .touches = json.at("touches").get<int>(),
            .drags = json.at("drags").get<int>(),
            .keys = json.at("keys").get<int>(),
            .botMoves = json.at("bot_moves").get<int>(),
            .screens = json.at("screens").get<std::set<std::string>>(),
            .finding = json.at("finding").get<std::string>(),
            .lastActions = json.at("last_actions").get<std::vector<std::string>>()};
}

Outcome Play(std::uint64_t seed, double seconds, const std::function<void()>& beforeAction) {
    Outcome outcome;
    Monkey(seed, outcome).Run(seconds, beforeAction);
    return outcome;
}

}  // namespace glacet::monkey
