/// Makes the engine's own components known to templates.
#pragma once

namespace glacet {

void RegisterPlatformComponents();

}  // namespace glacet
