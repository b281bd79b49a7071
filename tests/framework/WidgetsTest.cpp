/*
 * Builds one widget at a time from a snippet of template markup, lets frames or seconds pass, and
 * reads the components that the widget drives. Expected values follow from the attributes in the
 * snippet and from the screen size, which some tests change before the widget is made.
 */
#include "framework/FrameworkTest.h"
#include "framework/ui/widgets/UiTmpLocaleSet.h"
#include "platform/anim/Animator.h"
#include "platform/device/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

class WidgetsTest : public FrameworkTest {
protected:
    SceneObject* Make(std::string_view components) {
        // A new path for each widget keeps a later template from replacing an earlier one within a
        // test.
        const std::string path = fmt::format("Widget{}", ++_count);
        WriteTemplate(path, fmt::format(R"(<Object size="100 50">{}</Object>)", components));
        return Instantiate(path);
    }

private:
    int _count = 0;
};

TEST_F(WidgetsTest, TheFontFollowsTheTextAndTheTemplatesOwnTextDoesNotUndoIt) {
    const SceneObject* untouched = Make(R"(<Text text="한"/><UiTmpLocaleSet/>)");
    const SceneObject* filled = Make(R"(<Text text="Name"/><UiTmpLocaleSet/>)");
    auto* name = filled->GetComponent<UiTmpLocaleSet>();
    // The text is set before the widget has had a frame. Its own start-up must not choose the font
    // for "Name" afterwards.
    name->text("민준");
    Frames(2);
    EXPECT_EQ(untouched->GetComponent<Text>()->style.font, Font::Korean);
    EXPECT_EQ(filled->GetComponent<Text>()->style.font, Font::Korean);

    name->text("Anna");
    EXPECT_EQ(filled->GetComponent<Text>()->style.font, Font::Latin);
    EXPECT_EQ(Make("<UiTmpLocaleSet/>")->GetComponent<UiTmpLocaleSet>()->text(), "");
}

TEST_F(WidgetsTest, AnImageAnimationHoldsItsFirstFrameTwiceAndStopsOnItsLast) {
    const auto* image =
        Make(R"(<Image/><ImageAnimation sprites="G1 G2 G3" spritePerFrame="2" loop="false"/>)")
            ->GetComponent<Image>();
    const Handle<SceneObject> once = Make(R"(<Image/><ImageAnimation sprites="G1" destroyOnEnd="true"/>)");
    Make("<Image/><ImageAnimation/>");
    std::string shown;
    // The sprite is read before the frame advances. At two frames per sprite G1 lasts 2 x 2 = 4
    // frames, G2 lasts 2, and G3 stays.
    for (int step = 0; step < 10; ++step, Frames()) shown += image->sprite->name.back();
    EXPECT_EQ(shown, "1111223333");
    EXPECT_EQ(once.Get(), nullptr);
}

TEST_F(WidgetsTest, TheRandomDelayLiesBetweenTwiceTheMinimumAndTheSum) {
    std::vector<Animator*> animators;
    for (int i = 0; i < 10; ++i) {
        animators.push_back(Make(R"(<Animator><Clip name="Play" duration="9"/></Animator>
            <AnimationPlayAtRandom randomMinTime="1" randomMaxTime="3" playOnEnable="true"/>)")
                                ->GetComponent<Animator>());
    }
    // The delay lies between 2 x 1 = 2 s and 1 + 3 = 4 s, so the checks come at 1.95 s and 4.05 s.
    // The clip's 9 s keep the earliest starter playing at the second check.
    RunFor(1.95);
    EXPECT_TRUE(std::ranges::none_of(animators, &Animator::IsPlaying));
    RunFor(2.1);
    EXPECT_TRUE(std::ranges::all_of(animators, &Animator::IsPlaying));
}

TEST_F(WidgetsTest, TheTitleImageIsAsWideAsTheLongerSide) {
    Screen::Resize(1080, 1920);
    // Sizes are in canvas units, 800 to the screen's width: 1920 / (1080 / 800) = 1422.2, and 1920
    // / (1920 / 800) = 800.
    EXPECT_NEAR(Make("<TitleImage/>")->transform.sizeDelta.x, 1422.2, 0.1);
    Screen::Resize(1920, 1080);
    EXPECT_NEAR(Make("<TitleImage/>")->transform.sizeDelta.x, 800, 0.1);
}

TEST_F(WidgetsTest, TheSafeAreaIsAppliedAgainOnlyWhenTheScreenChangesSize) {
    Settings::Current().Set("screen.safe_insets", "0 100 0 0");
    Transform& panel = Make("<SafeArea/>")->transform;
    EXPECT_EQ(panel.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(panel.anchorMax, (Vec2{1, 1180.0f / 1280}));

    Frames();
    // A value set by hand survives a frame, so the widget does not write its anchors until the
    // size changes.
    panel.anchorMax = {};
    Frames();
    EXPECT_EQ(panel.anchorMax, Vec2{});
    Screen::Resize(1080, 1920);
    Frames();
    EXPECT_EQ(panel.anchorMax, (Vec2{1, 1820.0f / 1920}));
}

}  // namespace
}  // namespace glacet
