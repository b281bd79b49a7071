/*
 * Plays clips frame by frame and checks pixels, object state and completion counts at chosen
 * moments. The fixture writes a clip library before a test builds the objects that name it. Sixty
 * frames make one second, which the frame counts below rely on.
 */
#include <gmock/gmock.h>

#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/anim/EffectClip.h"
#include "platform/render/Renderer.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

class Clips : public UiTest {
protected:
    Clips() {
        WriteTemplate("Ani/test", R"(<Clips>
            <Clip name="Burst" duration="1"><Layer sprite="UiWhite" count="2" turn="90" x="0:0 1:200" color="#f00"/></Clip>
            <Clip name="Idle" duration="0.1" loop="true"/>
        </Clips>)");
    }
};

TEST_F(Clips, AnEffectDrawsItsCopiesAndThenGoes) {
    const Handle<SceneObject> effect = Build(
        R"(<Object pos="400 500"><AnimatedSprite library="test" clip="Burst" destroyOnEnd="true"/></Object>)");
    // Near half time x is about 100, and the turn of 90 sends the two copies up and down: red at
    // rows 400 and 600, nothing at column 500.
    Frames(29);
    const Bitmap screen = CaptureScreen();
    EXPECT_EQ(screen.Row(400)[400], 0xffff0000);
    EXPECT_EQ(screen.Row(600)[400], 0xffff0000);
    EXPECT_EQ(screen.Row(500)[500], kOpaqueBlack);

    Frames(29);
    // After 58 of the clip's 60 frames the object must still live.
    EXPECT_TRUE(effect);
    Frames(2);
    EXPECT_FALSE(effect);
}

TEST_F(Clips, OnlyAClipThatRunsToItsEndCompletesAndAMissingOneDoesNotStall) {
    auto& sprite = *Build(R"(<Object><AnimatedSprite library="test" clip="Burst"/></Object>)")
                        ->GetComponent<AnimatedSprite>();
    int completions = 0;
    sprite.OnCompleted.Add(this, [&] { ++completions; });
    // Replaces Burst before its end, so Burst may not count as completed.
    sprite.Play("Idle");
    RunFor(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sprite.IsPlaying());

    sprite.Play("Nothing");
    Frames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.errors.size(), 1u);
    log.Clear();
}

// Libraries are kept for later runtimes of the process, which must still see a change and hear of mistakes.
TEST_F(Clips, ALaterRuntimeReadsALibraryThatChangedAndHearsOfItsMistakes) {
    EXPECT_EQ(FindEffectClip("test", "Burst")->duration, 1);
    Restart();
    EXPECT_EQ(FindEffectClip("test", "Burst")->duration, 1);

    WriteTemplate("Ani/test", R"(<Clips><Clip name="Burst" duration="2.5" colour="red"/></Clips>)");
    // The second restart finds the file unchanged and must report the mistake again.
    for (int runtime = 0; runtime < 2; ++runtime) {
        Restart();
        EXPECT_EQ(FindEffectClip("test", "Burst")->duration, 2.5f);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("nothing reads \"colour\"")));
        log.Clear();
    }
}

TEST_F(Clips, AnAnimatorMovesFromWhereTheObjectStandsHoweverOftenItRestarts) {
    SceneObject* object = Build(R"(<Object pos="10 0"><Animator>
        <Clip name="Slide" trigger="Go" duration="1"><Track x="0:0 1:60" opacity="0:1 1:0"/></Clip>
    </Animator></Object>)");
    auto& animator = *object->GetComponent<Animator>();
    int completions = 0;
    animator.OnCompleted.Add(this, [&] { ++completions; });

    animator.SetTrigger("Go");
    RunFor(0.5);
    EXPECT_NEAR(object->transform.position.x, 40, 0.01);
    animator.SetTrigger("Go");
    RunFor(2);
    // 10 + 60, not 40 + 60: a restart keeps the first starting place, and the run it cut off adds
    // no completion.
    EXPECT_NEAR(object->transform.position.x, 70, 0.01);
    EXPECT_EQ(object->opacity, 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace glacet
