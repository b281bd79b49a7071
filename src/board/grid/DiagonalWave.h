/// The wave in which a cleared board goes, from its top left corner to the bottom right one.
#pragma once

#include "board/grid/Cell.h"

namespace glacet {

/// When the wave reaches a visible cell, in seconds.
constexpr float WaveDelay(Cell cell) {
    constexpr float kSecondsPerDiagonal = 0.1f;
    return static_cast<float>(cell.row - Config::START_ROW + cell.col) * kSecondsPerDiagonal;
}

}  // namespace glacet
