#include "platform/anim/Routine.h"

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {

using detail::RoutinePhase;

/// A started routine, with the innermost of the routines that it awaits and what that one waits for.
struct RoutineTask {
    RoutineTask(Lifetime taskOwner, Routine routine)
        : owner(std::move(taskOwner)), root(std::move(routine)), innermost(root._frame) {
        root._frame.promise().task = this;
    }

    [[nodiscard]] bool IsRunning() const { return owner.IsAlive() && !root._frame.done(); }
    [[nodiscard]] bool IsDue(RoutinePhase phase, const Clock& clock, std::int64_t step) const;

    Lifetime owner;
    Routine root;
    Routine::Frame innermost;
    Wait::Kind waitsFor = Wait::Kind::GameTime;
    double dueTime = 0;
    /// The frame or the fixed step in which the wait began.
    std::int64_t since = 0;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::int64_t step = 0;
};

RuntimeLocal<Scheduler> scheduler;

Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

Routine CallEvery(Wait wait, std::function<void()> callback) {
    for (;;) {
        co_await wait;
        callback();
    }
}

void DropFinishedTasks() {
    // Destroying a routine's locals may start another, so the list is put in order first.
    std::vector<std::shared_ptr<RoutineTask>> finished;
    for (auto& task : scheduler->tasks) {
        if (!task->IsRunning()) finished.push_back(std::move(task));
    }
    if (!finished.empty()) std::erase(scheduler->tasks, nullptr);
}

}  // namespace

bool RoutineTask::IsDue(RoutinePhase phase, const Clock& clock, std::int64_t step) const {
    if (waitsFor == Wait::Kind::FixedStep) return phase == RoutinePhase::FixedStep && step > since;
    if (waitsFor == Wait::Kind::EndOfFrame) return phase == RoutinePhase::EndOfFrame;
    const double now = waitsFor == Wait::Kind::GameTime ? clock.GameTime() : clock.RealTime();
    return phase == RoutinePhase::Update && clock.FrameCount() > since && now + kTimeTolerance >= dueTime;
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    _frame.promise().task = caller.promise().task;
    _frame.promise().caller = caller;
    return _frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
    const Clock& clock = Clock::Current();
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.waitsFor = kind;
    task.dueTime = seconds + (kind == Kind::GameTime ? clock.GameTime() : clock.RealTime());
    task.since = kind == Kind::FixedStep ? scheduler->step : clock.FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->owner = {};
}

RoutineHandle StartRoutine(Lifetime owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const auto task = std::make_shared<RoutineTask>(std::move(owner), std::move(routine));
    scheduler->tasks.push_back(task);
    task->innermost.resume();
    return RoutineHandle(task);
}

RoutineHandle After(Lifetime owner, Wait wait, std::function<void()> callback) {
    return StartRoutine(std::move(owner), CallAfter(wait, std::move(callback)));
}

RoutineHandle Every(Lifetime owner, Wait wait, std::function<void()> callback) {
    return StartRoutine(std::move(owner), CallEvery(wait, std::move(callback)));
}

void detail::ResumeRoutines(RoutinePhase phase) {
    Scheduler& all = *scheduler;
    const Clock& clock = Clock::Current();
    if (phase == RoutinePhase::FixedStep) ++all.step;
    // By index, and only up to the present end: a routine may start others.
    for (std::size_t i = 0, count = all.tasks.size(); i < count; ++i) {
        RoutineTask& task = *all.tasks[i];
        if (task.IsDue(phase, clock, all.step) && task.IsRunning()) task.innermost.resume();
    }
    if (phase == RoutinePhase::EndOfFrame) DropFinishedTasks();
}

void detail::DropRoutines() {
    std::exchange(scheduler->tasks, {}).clear();
}

}  // namespace glacet
