/// What has to be true of a board whenever it waits for a tap.
#pragma once

#include <optional>
#include <string>

namespace glacet {

class GameEngine;

namespace bot {

/// The first thing that is wrong: a hold that is left, negative moves, an empty cell, a piece that disagrees
/// with the grid, its sprite or its obstacle, or the sprite of a piece that is gone.
std::optional<std::string> FindViolation(const GameEngine& engine);

/// The whole grid as text, for reading a finding: each piece's code, its colour where that differs, its
/// health and its obstacle. A `!` marks a piece that cannot be swapped, and a `*` one that is taken or
/// falling.
std::string DrawBoard(const GameEngine& engine);

}  // namespace bot
}  // namespace glacet
