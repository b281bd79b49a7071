/// Makes the components of the play scene, its screen and its popups known to templates.
#pragma once

namespace glacet {

void RegisterLevelScreenComponents();

}  // namespace glacet
