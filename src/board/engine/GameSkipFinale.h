/// What a level is worth to a player who skips its finale.
#pragma once

#include "platform/core/Random.h"

namespace glacet {

class GameSkipFinale {
public:
    void RecordGameInformation(int scoreBeforeFinale, int moveCountBeforeFinale) {
        _scoreBeforeFinale = scoreBeforeFinale;
        _moveCountBeforeFinale = moveCountBeforeFinale;
    }

    void CalculateSkipScore() {
        const int cascades = Random::Shared().Range(kLeastForCascades, kMostForCascades + 1);
        ScoreAfterSkip = _scoreBeforeFinale + _moveCountBeforeFinale * (kPointsPerMove + cascades);
    }

    void SetForciblySkip() { ForceFinaleSkip = true; }

    bool ForceFinaleSkip = false;
    int ScoreAfterSkip = 0;

private:
    // The finale pays twice for each move left, and each of its pops may set off more.
    static constexpr int kPointsPerMove = 1000;
    static constexpr int kLeastForCascades = 200;
    static constexpr int kMostForCascades = 500;

    int _scoreBeforeFinale = 0;
    int _moveCountBeforeFinale = 0;
};

}  // namespace glacet
