/// Delayed calls, as routines that the caller starts on whatever is to own them.
#pragma once

#include <functional>

#include "platform/anim/Routine.h"

namespace glacet::CoroutineUtils {

inline constexpr Wait WaitForFixedUpdate = FixedStep();

/// Calls back after `delay` seconds of game time, and never in the frame in which it was started.
Routine WaitForMethod(float delay, std::function<void()> callback);

template <class Callback, class T>
Routine WaitForMethod(float delay, Callback callback, T parameter1) {
    return WaitForMethod(delay, [callback, parameter1] { callback(parameter1); });
}

}  // namespace glacet::CoroutineUtils
