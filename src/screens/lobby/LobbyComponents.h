#pragma once

namespace glacet {

/// Lets templates name the components of the lobby and of the popups that it leads to.
void RegisterLobbyComponents();

}  // namespace glacet
