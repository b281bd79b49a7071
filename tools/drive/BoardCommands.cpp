#include "drive/BoardCommands.h"

#include "drive/Arguments.h"
#include "platform/storage/Json.h"

// TODO(board): all four, with Tap and RunUntil of drive/Player.h
namespace glacet::Driver {

bool IsBoardReady() {
    return false;
}

Json BoardState() {
    return nullptr;
}

void TapCell(int /*row*/, int /*column*/) {
    throw CommandError("no level is being played");
}

void Play(std::optional<int> /*moves*/) {
    throw CommandError("no level is being played");
}

}  // namespace glacet::Driver
