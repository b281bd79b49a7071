/// The one clock. The runtime advances it; nothing else asks the system for the time.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace glacet {

inline constexpr double kFixedStep = 1.0 / 60;
/// Thirty steps must count as half a second, although their sum falls short of it by a rounding error.
inline constexpr double kTimeTolerance = 1e-6;

class Clock {
public:
    /// With `virtualStart` (seconds since 1970) the calendar starts there and moves only as frames run.
    explicit Clock(std::optional<std::int64_t> virtualStart);

    static Clock& Current();

    /// Seconds since the runtime started, slowed or stopped by `timeScale`.
    [[nodiscard]] double GameTime() const { return _gameTime; }
    [[nodiscard]] double DeltaTime() const { return _deltaTime; }
    /// The same, whatever `timeScale` is.
    [[nodiscard]] double RealTime() const { return _realTime; }
    [[nodiscard]] double RealDeltaTime() const { return _realDeltaTime; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }

    /// The calendar. These two may be called from any thread.
    [[nodiscard]] std::int64_t UnixMilliseconds() const;
    [[nodiscard]] std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }

    [[nodiscard]] bool IsVirtual() const { return _virtualStart.has_value(); }

    /// Begins a frame, `seconds` after the last.
    void Advance(double seconds);

    double timeScale = 1;

private:
    std::optional<std::int64_t> _virtualStart;
    std::atomic<std::int64_t> _realMilliseconds = 0;
    double _gameTime = 0;
    double _deltaTime = 0;
    double _realTime = 0;
    double _realDeltaTime = 0;
    std::int64_t _frameCount = 0;
};

}  // namespace glacet
