/// Makes the components of the game's screens and popups known to templates.
#pragma once

namespace glacet {

void RegisterScreenComponents();

}  // namespace glacet
