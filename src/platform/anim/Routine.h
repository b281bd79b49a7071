/// Routines: coroutines that wait for time or frames on the main thread, and end with their owner.
///
///     Routine Banner::Show(float seconds) {
///         Object().SetActive(true);
///         co_await Seconds(seconds);
///         co_await FadeOut();  // another routine
///     }
///     StartRoutine(this, Show(2));
///
/// Pass parameters by value, and never make a capturing lambda a coroutine. g++ 12 miscompiles temporaries
/// that own memory inside a `co_await` expression: give such arguments a name first.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"

namespace glacet {

struct RoutineTask;

/// A routine that has not started yet. Nothing of it runs before `StartRoutine` or `co_await`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                return frame.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        [[noreturn]] static void unhandled_exception() { throw; }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    static bool await_ready() { return false; }
    Frame await_suspend(Frame caller) const;
    static void await_resume() {}

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine awaits. Every wait but the one for the end of the frame ends on a later frame or step.
struct Wait {
    enum class Kind { GameTime, RealTime, FixedStep, EndOfFrame };

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame frame) const;
    static void await_resume() {}

    Kind kind = Kind::GameTime;
    double seconds = 0;
};

constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
/// Not slowed by the time scale.
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFrame() {
    return RealSeconds(0);
}
constexpr Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    [[nodiscard]] bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Runs the routine up to its first wait. With an owner that is already dead nothing runs.
RoutineHandle StartRoutine(Lifetime owner, Routine routine);

/// Timers: `callback` runs once after the wait, or after each of an endless row of them.
RoutineHandle After(Lifetime owner, Wait wait, std::function<void()> callback);
RoutineHandle Every(Lifetime owner, Wait wait, std::function<void()> callback);

namespace detail {
enum class RoutinePhase { FixedStep, Update, EndOfFrame };
void ResumeRoutines(RoutinePhase phase);
void DropRoutines();
}  // namespace detail

}  // namespace glacet
