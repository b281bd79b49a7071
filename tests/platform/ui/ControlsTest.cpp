#include "platform/device/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

class Controls : public UiTest {
protected:
    Controls() {
        Button::OnAnyClick().Add(this, [this](Button& button) { clicked += button.Object().name; });
    }

    std::string clicked;
};

TEST_F(Controls, AButtonClicksOnlyWhenTheFingerComesDownAndUpOnIt) {
    BuildCanvas(R"(<Object name="A" size="200 100"><Button/>
                     <Object pos="150 0" size="50"><Image/></Object>
                   </Object>)");
    const Vec2 edge = kCentre + Vec2{99, 49};
    const Vec2 outside = kCentre + Vec2{0, 200};

    Press(edge);
    RunFor(0.5);
    EXPECT_EQ(clicked, "");
    Lift();
    EXPECT_EQ(clicked, "A") << "the squash must not pull the button from under the finger";

    Tap(kCentre + Vec2{150, 0});
    EXPECT_EQ(clicked, "AA") << "a child passes the press on";

    for (const auto& [from, to] : {std::pair(kCentre, outside), std::pair(outside, kCentre)}) {
        Press(from);
        DragTo(to);
        Lift();
    }
    Press(kCentre);
    The<Button>("A").SetInteractable(false);
    Lift();
    Tap(kCentre);
    EXPECT_EQ(clicked, "AA");
}

TEST_F(Controls, TheTopmostThingThatBlocksTakesTheTouch) {
    BuildCanvas(R"(<Object name="Bar" size="600"><Canvas sortingOrder="1"/><Button/></Object>
                   <Object name="Cover" size="200"><Image/></Object>
                   <Object size="50"><Mask/><Object name="Clipped" size="400"><Button/></Object></Object>
                   <Object size="700"><Text text="Above all"/></Object>)");
    Build(R"(<Object pos="400 950" size="100"><Image/></Object>)");

    EXPECT_EQ(Pointer::TopmostAt(kCentre), &Named("Clipped"));
    EXPECT_EQ(Pointer::TopmostAt(kCentre + Vec2{80, 0}), &Named("Cover"));
    EXPECT_EQ(Pointer::TopmostAt(kCentre + Vec2{150, 0}), &Named("Bar"));
    Tap({400, 950});
    EXPECT_FALSE(Pointer::IsOverUi()) << "only a canvas can be touched";

    The<Canvas>("Bar").overrideSorting = true;
    Tap(kCentre);
    EXPECT_TRUE(Pointer::IsOverUi());
    EXPECT_EQ(clicked, "Bar");
}

TEST_F(Controls, AButtonMayDestroyItsCanvasWithoutTheClickFallingThrough) {
    BuildCanvas(R"(<Object name="Under" size="200"><Button/></Object>)");
    SceneObject* popup = BuildCanvas(R"(<Object name="Close" size="200"><Button/></Object>)");
    The<Button>("Close").OnClick.Add(this, [popup] { popup->Destroy(); });
    Tap(kCentre);
    Frames(2);
    EXPECT_EQ(clicked, "Close");

    popup = BuildCanvas(R"(<Object name="Gone" size="200"><Button/></Object>)");
    Press(kCentre);
    popup->Destroy();
    Lift();
    EXPECT_EQ(clicked, "Close");
}

TEST_F(Controls, AToggleTellsItsValueAtOnceAndOnEachChange) {
    BuildCanvas(R"(<Use template="Widgets/Toggle" name="Music"><Toggle isOn="true"/></Use>)");
    std::vector<bool> values;
    The<Toggle>("Music").OnValueChanged().Subscribe(this, [&](bool isOn) { values.push_back(isOn); });
    Tap(kCentre);
    The<Toggle>("Music").SetOn(false);

    EXPECT_EQ(values, (std::vector{true, false}));
    EXPECT_FALSE(Named("On").IsActiveSelf());
    EXPECT_TRUE(Named("Off").IsActiveSelf());
}

TEST_F(Controls, ASliderFollowsTheFingerOnlyIfItIsDraggable) {
    BuildCanvas(R"(<Use template="Widgets/ProgressBar" name="Shown" pos="0 200"/>
                   <Use template="Widgets/ProgressBar" name="Dragged" size="408 40"><Slider draggable="true"/></Use>)");
    Tap(kCentre + Vec2{0, 200});
    EXPECT_EQ(The<Slider>("Shown").Value(), 0);

    Press(kCentre + Vec2{100, 0});
    EXPECT_FLOAT_EQ(Named("Dragged").Find("Fill")->LocalRect().width, 300);
    DragTo({790, 100});
    EXPECT_EQ(The<Slider>("Dragged").Value(), 1);
}

TEST_F(Controls, AnInputFieldTakesWholeLettersWhileItHasTheFocus) {
    BuildCanvas(R"(<Use template="Widgets/Input" name="Field"><InputField maxLength="3"/></Use>)");
    auto& field = The<InputField>("Field");
    std::string submitted;
    field.OnSubmit.Add(this, [&](const std::string& line) { submitted = line; });
    const auto type = [](const char* text) {
        Input::QueueText(text);
        Frames();
    };

    type("x");
    Tap(kCentre);
    type("a\n한글b");
    EXPECT_EQ(The<Text>("Line").text, "a한글");
    EXPECT_FALSE(Named("Hint").IsActiveSelf());

    Input::QueueKey("Backspace", true);
    Input::QueueKey("Return", true);
    Frames();
    EXPECT_EQ(submitted, "a한");

    Tap({10, 10});
    type("y");
    EXPECT_EQ(field.Value(), "a한");
}

}  // namespace
}  // namespace glacet
