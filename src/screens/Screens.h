/// Makes the components of the game's screens and popups known to templates.
#pragma once

namespace glacet {

void RegisterScreenComponents();
/// Names the lobby's and the play state's main screens.
void InstallScreens();

}  // namespace glacet
