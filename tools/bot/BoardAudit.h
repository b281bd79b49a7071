/// What has to be true of a board whenever it waits for a tap.
#pragma once

#include <optional>
#include <string>

namespace glacet {

class GameEngine;

namespace bot {

/// The first thing that is wrong: a hold that is left, negative moves, an empty cell, or a piece that
/// disagrees with the grid or with its sprite.
std::optional<std::string> FindViolation(const GameEngine& engine);

}  // namespace bot
}  // namespace glacet
