/// What the app has to set up for the board.
#pragma once

namespace glacet {

void RegisterBoardComponents();

}  // namespace glacet
