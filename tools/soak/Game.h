/// One game of a soak, in a runtime of its own.
#pragma once

#include <string>

#include "board/engine/GameEngine.h"

namespace glacet::soak {

class Plan;

/// Plain data, for it passes between processes.
struct GameResult {
    enum class Outcome { Unplayed, Cleared, Failed, Refused, Stall, Violation };

    Outcome outcome = Outcome::Unplayed;
    GameEngine::FailType failure = GameEngine::FailType::None;
    int moves = 0;
    // Of a cleared level.
    int movesLeft = 0;
    int score = 0;
    double gameSeconds = 0;
};

struct PlayedGame {
    GameResult result;
    /// What the stall or the violation was.
    std::string finding;
};

/// Unless play is fair, the engine has often served another level first, which was quit in mid-turn.
PlayedGame PlayGame(const Plan& plan, int game);

}  // namespace glacet::soak
