/// Spreads games over forked processes. A process has room for one runtime only, and a game that crashes or
/// spins then costs no other game its result.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "soak/Game.h"

namespace glacet::soak {

struct Workers {
    int count = 1;
    /// Runs in a worker.
    std::function<GameResult(int game)> play;
    /// Runs in the caller's process, for a game that its worker did not survive.
    std::function<void(int game, const PlayedGame& loss)> onLoss;

    /// The results of the games from `first` on, in that order. Throws `std::system_error` if the system has
    /// no process or memory to give.
    [[nodiscard]] std::vector<GameResult> Run(int first, int games) const;
};

/// Spent so far by this process and its finished workers.
double CpuSeconds();

}  // namespace glacet::soak
