/*
 * The routine holds its own copy of the callback, so a temporary will do.
 */
#include "framework/app/CoroutineUtils.h"

namespace glacet::CoroutineUtils {

Routine WaitForMethod(float delay, std::function<void()> callback) {
    co_await Seconds(delay);
    callback();
}

}  // namespace glacet::CoroutineUtils
