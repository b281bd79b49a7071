/// SDL counts who uses each of its parts without a lock, and the sound device is opened and closed on threads
/// of its own while the window starts and ends on the main one. So every start and stop of a part goes
/// through here, one at a time.
#pragma once

#include <cstdint>

namespace glacet {

/// Takes SDL's `SDL_INIT_*` flags. Whether the parts started, as `SDL_InitSubSystem` says.
bool StartSdlSubsystems(std::uint32_t flags);
void StopSdlSubsystems(std::uint32_t flags);

}  // namespace glacet
