/*
 * Adds up the time of the frames, once as it is and once scaled by `timeScale`.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>

#include "platform/core/Runtime.h"

namespace glacet {

Clock::Clock(std::optional<std::int64_t> virtualStart) : _virtualStart(virtualStart) {}

Clock& Clock::Current() {
    return Runtime::Current()._clock;
}

std::int64_t Clock::UnixMilliseconds() const {
    using namespace std::chrono;
    // The start is in seconds and moves only with `Advance`: 100 and 2.5 s of frames give 102500.
    if (_virtualStart) return *_virtualStart * 1000 + _realMilliseconds.load(std::memory_order_relaxed);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Advance(double seconds) {
    ++_frameCount;
    _realDeltaTime = seconds;
    _realTime += seconds;
    _deltaTime = seconds * timeScale;
    _gameTime += _deltaTime;
    // Rounding the whole sum keeps the errors of single frames from adding up.
    _realMilliseconds.store(std::llround(_realTime * 1000), std::memory_order_relaxed);
}

}  // namespace glacet
