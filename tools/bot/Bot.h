/// A fair player. It sees what is on the screen, knows the goals, and looks one move ahead.
#pragma once

#include <optional>

#include "board/grid/Cell.h"

namespace glacet {

class GameEngine;
class Random;

namespace bot {

/// A tap on a compound gem, or the two taps of a swap.
struct Move {
    Cell first;
    std::optional<Cell> second;
};

/// The move that does most for the goals, with chance to break ties. Nothing if the board offers none.
std::optional<Move> ChooseMove(const GameEngine& engine, Random& random);

/// Queues a finger's press and release on the cell; they take the next two frames.
void QueueTap(Cell cell);
/// Taps the move out, running frames until the finger has lifted for the last time.
void MakeMove(const GameEngine& engine, Move move);

}  // namespace bot
}  // namespace glacet
