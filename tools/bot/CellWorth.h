/// How much the bot wants each cell of the board to be hit.
#pragma once

#include "board/grid/Cell.h"

namespace glacet {

class GameEngine;

namespace bot {

/// A plain gem that serves no goal is worth about 1.
Grid<float> CellWorths(const GameEngine& engine);

}  // namespace bot
}  // namespace glacet
