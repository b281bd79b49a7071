/// Runs routines for classes that are no components. The runner owns them and lives as long as the app; an
/// object that may die sooner starts its own with `StartRoutine`.
#pragma once

#include "platform/anim/Routine.h"

namespace glacet {

class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    static constexpr Wait WaitForOneSecond() { return Seconds(1); }
    static constexpr Wait WaitForEndOfFrame() { return EndOfFrame(); }
    static constexpr Wait WaitForFixedUpdate() { return FixedStep(); }

    virtual RoutineHandle Coroutine(Routine routine) = 0;
    virtual void Stop(RoutineHandle routine) = 0;
};

}  // namespace glacet
