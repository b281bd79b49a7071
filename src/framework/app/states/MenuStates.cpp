/*
 * Logs each step of the start, title and lobby states; only the lobby does more on entry.
 */
#include "framework/app/states/MenuStates.h"

#include "framework/app/GLOBAL_QV.h"
#include "platform/core/Log.h"
#include "server/player/DataMgr.h"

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
    // Read afresh on every entry, so a level gained in play counts for the unlock checks from the
    // next visit to the lobby.
    GLOBAL_QV->max_level = DataMgr::Instance()->User.Level();
    StartCoroutine(CoTimeOut());
}

void LobbyState::Exit() {
    LogInfo("[Exit] LobbyState");
}

// Only logs, and may do so after the lobby has been left.
Routine LobbyState::CoTimeOut() {
    co_await Seconds(1);
    LogInfo("TimeOut!");
}

}  // namespace glacet
