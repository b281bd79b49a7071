/*
 * Starts and stops SDL subsystems under one mutex, so that calls made here from different threads
 * take turns.
 */
#include "platform/core/SdlSubsystems.h"

#include <mutex>

#include <SDL.h>

namespace glacet {

namespace {
std::mutex& Turns() {
    static std::mutex turns;
    return turns;
}
}  // namespace

bool StartSdlSubsystems(std::uint32_t flags) {
    const std::scoped_lock lock(Turns());
    return SDL_InitSubSystem(flags) == 0;
}

void StopSdlSubsystems(std::uint32_t flags) {
    const std::scoped_lock lock(Turns());
    SDL_QuitSubSystem(flags);
}

}  // namespace glacet
