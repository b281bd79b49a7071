#include "framework/app/states/PlayState.h"

#include "platform/core/Log.h"

namespace glacet {

void PlayState::Init() {
    LogInfo("[Init] PlayState");
}

void PlayState::Enter() {
    LogInfo("[Enter] PlayState");
    // TODO(board): give the engine its log and catalogues, set the current level and start LoadLevel
}

void PlayState::Exit() {
    LogInfo("[Exit] PlayState");
    // TODO(board): clear the engine and the current level
}

}  // namespace glacet
