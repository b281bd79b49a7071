#include "platform/anim/Routine.h"

#include <array>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/ShortList.h"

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

constexpr std::size_t kWaitKinds = static_cast<std::size_t>(Wait::Kind::EndOfFrame) + 1;

struct Scheduler {
    /// How many of the tasks wait for each kind of wait, finished ones included until they are dropped: a
    /// phase that none of them waits for passes without a look at each.
    int& Waiting(Wait::Kind kind) { return waiting[static_cast<std::size_t>(kind)]; }
    [[nodiscard]] bool MayBeDue(RoutinePhase phase);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::int64_t step = 0;
    std::array<int, kWaitKinds> waiting{};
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
    ShortList<std::shared_ptr<RoutineTask>> finished;
    for (auto& task : scheduler->tasks) {
        if (task->IsRunning()) continue;
        --scheduler->Waiting(task->waitsFor);
        finished.items.push_back(std::move(task));
    }
    if (!finished.items.empty()) std::erase(scheduler->tasks, nullptr);
}

}  // namespace

bool Scheduler::MayBeDue(RoutinePhase phase) {
    switch (phase) {
        case RoutinePhase::FixedStep: return Waiting(Wait::Kind::FixedStep) > 0;
        case RoutinePhase::Update:
            return Waiting(Wait::Kind::GameTime) > 0 || Waiting(Wait::Kind::RealTime) > 0;
        case RoutinePhase::EndOfFrame: return Waiting(Wait::Kind::EndOfFrame) > 0;
    }
    return true;
}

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
    --scheduler->Waiting(task.waitsFor);
    ++scheduler->Waiting(kind);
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
    ++scheduler->Waiting(task->waitsFor);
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
    // By index, and only up to the present end: a routine may start others, and only one that is resumed
    // here can begin to wait for this phase.
    for (std::size_t i = 0, count = all.MayBeDue(phase) ? all.tasks.size() : 0; i < count; ++i) {
        RoutineTask& task = *all.tasks[i];
        if (task.IsDue(phase, clock, all.step) && task.IsRunning()) task.innermost.resume();
    }
    if (phase == RoutinePhase::EndOfFrame) DropFinishedTasks();
}

void detail::DropRoutines() {
    scheduler->waiting = {};
    std::exchange(scheduler->tasks, {}).clear();
}

}  // namespace glacet
