/// Stands in for the screens while one level is played: hears what the engine reports, lets time pass, and
/// checks the board whenever it is handed back. It only watches, and never helps a turn to end.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/data/Catalogues.h"
#include "board/engine/GameEngine.h"

namespace glacet::soak {

/// Both are thrown between frames only, and end the game.
struct Stall : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Referee final : public Owner {
public:
    using FailType = GameEngine::FailType;

    /// Begins loading the level, which the engine may refuse.
    Referee(GameEngine& engine, const Catalogues& catalogues, const LevelData& level, int extraMoves = 0);

    /// Runs frames, calling `beforeFrame` ahead of each, until the board waits for a tap or the level has
    /// reported its end.
    void AwaitTurn(const std::function<void()>& beforeFrame = {});
    /// Lets a moment pass, in which a level that has ended must stay as it is.
    void AwaitSilence();
    void Continue(int moves);
    /// Clears the level away, of which nothing may be left.
    void Leave();

    [[nodiscard]] bool IsOver() const { return _ends > 0; }
    [[nodiscard]] bool IsInFinale() const { return _movesAtFinale.has_value(); }
    /// `None` unless the level has failed.
    [[nodiscard]] FailType Failure() const { return _failure; }
    /// The moves that were left when the goals were met.
    [[nodiscard]] int MovesAtFinale() const { return _movesAtFinale.value_or(0); }
    [[nodiscard]] int MovesMade() const { return _movesMade; }
    [[nodiscard]] int ClearScore() const { return _clearScore; }

private:
    void Listen();
    void RunFrame();
    void CheckReports() const;
    [[nodiscard]] std::string DescribeEngine() const;

    GameEngine& _engine;
    /// Since the last continue.
    int _ends = 0;
    FailType _failure = FailType::None;
    std::optional<int> _movesAtFinale;
    int _movesLeft = 0;
    int _movesMade = 0;
    int _clearScore = 0;
    std::string _firstError;
};

}  // namespace glacet::soak
