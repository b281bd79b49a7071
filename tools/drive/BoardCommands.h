/// What the driver knows of the board. With no level on, a command throws `CommandError`.
#pragma once

#include <optional>

#include "platform/storage/JsonFwd.h"

namespace glacet::Driver {

/// Whether the board waits for a tap.
bool IsBoardReady();
/// Null while no level is on.
Json BoardState();

void TapCell(int row, int column);
/// The bot plays, following any tutorial, for that many moves or until a popup ends the level.
void Play(std::optional<int> moves);

}  // namespace glacet::Driver
