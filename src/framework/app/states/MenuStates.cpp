#include "framework/app/states/MenuStates.h"

#include "platform/core/Log.h"

namespace glacet {

void StartState::Init() {
    LogInfo("[Init] StartState");
}

void StartState::Enter() {
    LogInfo("[Enter] StartState ");
}

void StartState::Exit() {
    LogInfo("[Exit] StartState");
}

void TitleState::Init() {
    LogInfo("[Init] TitleState");
}

void TitleState::Enter() {
    LogInfo("[Enter] TitleState: ");
}

void TitleState::Exit() {
    LogInfo("[Exit] TitleState");
}

void LobbyState::Init() {
    LogInfo("[Init] LobbyState");
}

void LobbyState::Enter() {
    LogInfo("[Enter] LobbyState");
    // TODO(server): GLOBAL_QV->max_level = the player's level, where CoreServices::Data() is there
    StartCoroutine(CoTimeOut());
}

void LobbyState::Exit() {
    LogInfo("[Exit] LobbyState");
}

Routine LobbyState::CoTimeOut() {
    co_await Seconds(1);
    LogInfo("TimeOut!");
}

}  // namespace glacet
