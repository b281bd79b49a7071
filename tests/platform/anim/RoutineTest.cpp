/*
 * Runs coroutines, timers and tweens on a clock of 60 frames a second and compares the frame
 * numbers at which they act. Routines and callbacks call Note(), which appends the current frame
 * to a shared list, so one list shows both order and timing. The curve test stands apart and needs
 * no runtime.
 */
#include <gmock/gmock.h>

#include "platform/anim/Routine.h"
#include "platform/anim/Tween.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

class RoutineTest : public RuntimeTest {
protected:
    void Note() { frames.push_back(Clock::Current().FrameCount()); }

    Routine Inner() {
        co_await NextFrame();
        Note();
    }

    Routine Outer() {
        Note();
        co_await Seconds(0.5);
        Note();
        co_await Inner();
        co_await EndOfFrame();
        Note();
        co_await FixedStep();
        Note();
    }

    std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, ResumesOnTheFrameThatEachWaitNames) {
    const RoutineHandle handle = StartRoutine(this, Outer());
    RunFor(1);

    // Half a second is 30 frames and Inner() takes one more; the end of frame 31 is still frame
    // 31, and the fixed step comes in frame 32.
    EXPECT_THAT(frames, ElementsAre(0, 30, 31, 31, 32));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EachWaitIsMetAfterOthersOfItsKindWereStoppedOrEnded) {
    for (const Wait wait : {FixedStep(), EndOfFrame(), Seconds(0.1), RealSeconds(0.1)}) {
        // Leaves a stopped and a finished wait of each kind behind; Outer() must then keep its
        // spacing, now counted from frame 12.
        Every(this, wait, [] { ADD_FAILURE(); }).Stop();
        After(this, wait, [] {});
    }
    RunFor(0.2);
    StartRoutine(this, Outer());
    RunFor(1);

    EXPECT_THAT(frames, ElementsAre(12, 42, 43, 43, 44));
}

TEST_F(RoutineTest, OnlyRealTimeRunsWhileTheTimeScaleIsZero) {
    Clock::Current().timeScale = 0;
    After(this, Seconds(0.1), [] { ADD_FAILURE(); });
    After(this, FixedStep(), [] { ADD_FAILURE(); });
    After(this, RealSeconds(0.1), [this] { Note(); });
    RunFor(1);

    EXPECT_THAT(frames, ElementsAre(6));
}

TEST_F(RoutineTest, ATimerMayStopItselfAndReleasesWhatItCaptured) {
    const auto captured = std::make_shared<int>();
    RoutineHandle timer = Every(this, Seconds(0.1), [&, captured] {
        Note();
        if (frames.size() == 2) timer.Stop();
    });
    RunFor(1);

    EXPECT_THAT(frames, ElementsAre(6, 12));
    // Only the local pointer is left: stopping released the callback's copy.
    EXPECT_EQ(captured.use_count(), 1);
}

using TweenTest = RoutineTest;

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheTargetIsThenAndEndsExactly) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform = {.position = {100, 0, -1}, .scale = {2, 2}};
    SceneObject* child = SceneObject::Create("child", parent);
    Tween::Move(this, child, {300, 0, -3}, 1).WithDelay(0.5f).OnComplete([this] { Note(); });

    RunFor(0.25);
    child->transform.position.x = 50;
    RunFor(0.75);
    // The child stood at 100 + 2 * 50 = 200 when the delay ended; halfway to 300 is 250.
    EXPECT_NEAR(child->WorldPosition().x, 250, 0.01);
    RunFor(1);
    // The target was given in world space: (300 - 100) / 2 = 100 across, while depth is shifted
    // but not scaled, -3 + 1 = -2.
    EXPECT_EQ(child->transform.position, (Vec3{100, 0, -2}));
    EXPECT_THAT(frames, ElementsAre(90));
}

TEST_F(TweenTest, ACompletionMayDestroyOtherTargetsAndStartMoreTweens) {
    SceneObject* first = SceneObject::Create("first");
    SceneObject* second = SceneObject::Create("second");
    Tween::Scale(this, first, {2, 2}, 0.1f).OnComplete([=, this] {
        second->Destroy();
        // Starting many tweens inside a completion would expose an update that holds references
        // into a growing list.
        for (int i = 0; i < 100; ++i) Tween::Opacity(this, first, 0, 0.1f);
    });
    Tween::Scale(this, second, {2, 2}, 0.1f).OnComplete([] { ADD_FAILURE(); });
    RunFor(1);

    EXPECT_EQ(first->opacity, 0);
}

TEST(Curve, FollowsItsKeysAndRefusesNonsense) {
    const Curve curve = Curve::Parse("1:10 2:20 4:0:inQuad").value();
    // Outside the keys the nearest value holds. At 3, inQuad turns half of the way from 2 to 4
    // into a quarter: 20 - 20 / 4 = 15.
    for (const auto& [time, value] : {std::pair{0.0f, 10}, {1.5f, 15}, {3.0f, 15}, {9.0f, 0}}) {
        EXPECT_FLOAT_EQ(curve.At(time), value) << time;
    }
    for (const char* text : {"", "1:", "2:0 1:0", "0:1:sideways", "1 2"})
        EXPECT_FALSE(Curve::Parse(text)) << text;
}

}  // namespace
}  // namespace glacet
