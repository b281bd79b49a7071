/*
 * Drives the engine frame by frame and judges what it reports. The subscriptions made in Listen
 * only record ends, moves and errors; CheckReports looks at these records after a frame and
 * throws. AwaitTurn adds time limits and an audit of the board, and Leave checks that nothing
 * remains of the level. All times are game time, not real time.
 */
#include "soak/Referee.h"

#include "board/data/GameState.h"
#include "bot/BoardAudit.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace glacet::soak {
namespace {

constexpr double kLongestTurnSeconds = 120;
/// A finale is a row of turns. One that is longer than this will never report the level's end.
constexpr double kLongestFinaleSeconds = 600;
constexpr double kSilenceSeconds = 2;

double Now() {
    return Clock::Current().GameTime();
}

}  // namespace

Referee::Referee(GameEngine& engine, const Catalogues& catalogues, const LevelData& level, int extraMoves)
    : _engine(engine) {
    catalogues.InitEngine(engine);
    // Has to come before the loading starts, or the first report of the moves and any error logged
    // on the way could be missed.
    Listen();
    StartRoutine(&engine, engine.LoadLevel(level, extraMoves));
}

void Referee::Listen() {
    // Only records the error, for a throw from here would unwind through the code that logged it.
    // The first one is kept and later ones are dropped.
    ListenToLog(this, [this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && _firstError.empty()) _firstError = text;
    });
    _engine.onContinue = {this, [this](FailType reason) {
                              ++_ends;
                              _failure = reason;
                          }};
    _engine.RxClearGame().Subscribe(this, [this](const GameEngine::GameClearInfo& info) {
        ++_ends;
        _clearScore = info.Score;
    });
    _engine.RxFinaleStarted().Subscribe(this, [this](bool) { _movesAtFinale = _movesLeft; });
    _engine.RxCurMove().Subscribe(this, [this](int moves) {
        // A drop counts as one move whatever its size, and a rise, as after a continue, counts as
        // none: reports of 20, 19, 19, 24 and 23 make two moves.
        if (moves < _movesLeft && !IsInFinale()) ++_movesMade;
        _movesLeft = moves;
    });
}

void Referee::AwaitTurn(const std::function<void()>& beforeFrame) {
    const double start = Now();
    double turnStart = start;
    while (!IsOver() && !_engine.IsWaitingForTap()) {
        const bool wasInTurn = _engine.StartTurn();
        if (beforeFrame) beforeFrame();
        RunFrame();

        // In a finale the turn's clock starts again as each turn ends, so only the longer limit,
        // counted from the start of this call, bounds the whole. Outside a finale the shorter
        // limit is always reached first.
        if (IsInFinale() && wasInTurn && !_engine.StartTurn()) turnStart = Now();
        if (Now() - turnStart > kLongestTurnSeconds)
            throw Stall("the turn does not end: " + DescribeEngine());
        if (Now() - start > kLongestFinaleSeconds)
            throw Stall("the finale does not end: " + DescribeEngine());
    }

    // Needed even though RunFrame checks too: if the board is already waiting, the loop runs no
    // frame at all.
    CheckReports();
    // A cleared board is empty, and a failed one has to be fit for a continue.
    if (IsOver() && IsInFinale()) return;
    if (const auto fault = bot::FindViolation(_engine)) throw Violation(*fault);
}

void Referee::AwaitSilence() {
    for (const double start = Now(); Now() - start < kSilenceSeconds;) RunFrame();
    if (_engine.State() != GameEngine::GameState::End) throw Violation("play went on after the level's end");
}

void Referee::Continue(int moves) {
    // Reset before the engine goes on, so that an end reported from within ContinueGame still
    // counts.
    _ends = 0;
    _failure = FailType::None;
    _engine.ContinueGame(moves);
}

void Referee::Leave() {
    _engine.Clear();
    // A level that was played out already has an end on record, so the count is compared with
    // itself across a frame and not with zero.
    const int ends = _ends;
    Runtime::Current().Frame();
    if (_ends != ends) throw Violation("a level that was left reported its end");
    if (GAME_STATE->HOLD_ENGINE != 0 || !_engine.TileContainer()->Children().empty())
        throw Violation("a hold or a sprite has outlived its level");
}

void Referee::RunFrame() {
    Runtime::Current().Frame();
    CheckReports();
}

void Referee::CheckReports() const {
    // Comes first, so that a logged error is named rather than a broken count that may have
    // followed from it.
    if (!_firstError.empty()) throw Violation("an error was logged: " + _firstError);
    if (_ends > 1) throw Violation("the level reported its end twice");
    if (_movesLeft < 0) throw Violation("the moves are negative");
}

std::string Referee::DescribeEngine() const {
    return fmt::format("state {}, {} holds, {} cascades, {} moves left", ToString(_engine.State()),
                       GAME_STATE->HOLD_ENGINE, GAME_STATE->COMBO, _movesLeft);
}

}  // namespace glacet::soak
