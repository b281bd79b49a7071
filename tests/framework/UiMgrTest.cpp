/*
 * Opens stub UIs in a bare runtime and checks how the UI manager stacks, covers and closes them.
 * The fixture writes small layouts and opens a title screen, tests open popups on top, and presses
 * go through the driver as a player's would. A recording controller notes its lifecycle calls in a
 * shared script, whose hooks let a test open or close UIs in the middle of such a call. Layouts
 * must be written before the UI that uses them is opened.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "framework/FrameworkTest.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the controllers have done, and what a test wants them to do besides.
struct Script {
    // One entry per lifecycle step, such as "Exit Store", in the order in which the steps ran.
    std::vector<std::string> calls;
    // Keyed by the same text as the calls, so "Exit Store" runs while the Store is exiting.
    std::map<std::string, std::function<void(UiBase&)>> hooks;
};
RuntimeLocal<Script> script;

// Serves for screens and popups alike, since it takes its name from the container's type and not
// from its own class.
class Spy final : public UiBase {
public:
    using UiBase::UiBase;
    void Init() override { Note("Init"); }
    void Enter() override { Note("Enter"); }
    void Exit() override { Note("Exit"); }

private:
    void Note(std::string_view step) {
        const std::string call = fmt::format("{} {}", step, NameOf(uiContext->Container->Type()));
        script->calls.push_back(call);
        // Taking the hook out of the map makes it run once, so a hook that opens the same UI again
        // does not recur. The call is noted before the hook runs, which puts the calls that the
        // hook causes after it.
        if (const auto hook = script->hooks.extract(call)) hook.mapped()(*this);
    }
};

class SeeThrough final : public UiBase {
public:
    // The flag is cleared in the constructor, before the UI is shown, so that the popup opens
    // without a blocker of its own.
    explicit SeeThrough(UiContext* context) : UiBase(context) { context->Container->isBlockBg = false; }
};

struct StoreParam : UiParamOf<UiType::Store> {};

class UiTest : public FrameworkTest {
protected:
    UiTest() {
        WriteUi(UiType::TitleSceneUi, false, ButtonXml("Screen_Button", "-300 -500"));
        WriteUi(UiType::LobbySceneUi, false);
        WriteUi(UiType::Message, true, ButtonXml("Close_Button", "200 200") + ButtonXml("Yes_Button", "0 0"));
        WriteUi(UiType::Store, true, ButtonXml("Close_Button", "100 300"));
        WriteUi(UiType::Update, true);
        Ui().Open<Spy>(UiType::TitleSceneUi);
        // The title screen's own Init and Enter are dropped, so a test's list starts with what the
        // test itself does.
        script->calls.clear();
    }

    static UiContainer* Popup(UiType type, UiArgument param = {}) {
        return Ui().OpenPopup<Spy>(type, std::move(param));
    }
    static std::string OpenUis() { return DumpJson(Driver::AppState()["ui"]); }
    /// The error, or the empty text.
    static std::string Do(std::string_view command) { return JsonString(Driver::Execute(command), "error"); }

    // Names the UI that holds the blocker. The blocker must be the first child there, or it would
    // cover that UI's own elements as well.
    static std::string BlockerIsBehind() {
        const SceneObject* blocker = Scene::Current().Find("UiBlock");
        if (!blocker) return "nothing";
        EXPECT_EQ(blocker->Parent()->Children().front(), blocker);
        return blocker->Parent()->name;
    }
};

// Both popups have a Close_Button, and each click reaches the newest one: first the Store's, then
// the Message's. Yes_Button exists in the Message alone, so its click shows that the lower popup
// is covered.
TEST_F(UiTest, TheBlockerFollowsTheNewestPopup) {
    Popup(UiType::Message);
    Popup(UiType::Store);
    EXPECT_EQ(BlockerIsBehind(), "Store");
    EXPECT_THAT(Do("click Yes_Button"), HasSubstr("covered"));

    EXPECT_EQ(Do("click Close_Button"), "");
    EXPECT_EQ(BlockerIsBehind(), "Message");
    EXPECT_THAT(Do("click Screen_Button"), HasSubstr("covered"));

    EXPECT_EQ(Do("click Close_Button"), "");
    // With no popup left the blocker lies behind the title screen's own elements, where it stops
    // no press on them.
    EXPECT_EQ(BlockerIsBehind(), "TitleSceneUi");
    EXPECT_FALSE(Ui().IsPopupOpened());

    // A popup without a blocker still counts as open, but the screen beneath it can be pressed.
    Ui().OpenPopup<SeeThrough>(UiType::Update);
    EXPECT_TRUE(Ui().IsPopupOpened());
    EXPECT_EQ(Do("click Screen_Button"), "");
}

TEST_F(UiTest, TheBlockerCoversASmallScreenToo) {
    Screen::Resize(270, 585);
    // The new size has to pass through a frame before the popup is laid out against it.
    Frames();
    Popup(UiType::Update);
    const Rect blocker = Scene::Current().Find("UiBlock")->WorldRect();
    EXPECT_TRUE(blocker.Contains({0, 0}) && blocker.Contains(Screen::Size()));
}

TEST_F(UiTest, ANewScreenClosesThePopupsNewestFirstAndThenTheOldScreen) {
    // The callback of a container comes after its controller's Exit and before the next UI starts
    // to close. The new screen's Init waits until all of that is done.
    Popup(UiType::Message)->OnCloseCallback = {this, [] { script->calls.emplace_back("Callback"); }};
    Popup(UiType::Store);
    script->calls.clear();

    Ui().Open<Spy>(UiType::LobbySceneUi);
    EXPECT_THAT(script->calls, ElementsAre("Exit Store", "Exit Message", "Callback", "Exit TitleSceneUi",
                                           "Init LobbySceneUi", "Enter LobbySceneUi"));
    EXPECT_EQ(OpenUis(), R"(["LobbySceneUi"])");
    EXPECT_EQ(BlockerIsBehind(), "nothing");
}

// The popup closes inside its own click handler, which goes on using it. The object must therefore
// last until the handler returns, although it already counts as dead.
TEST_F(UiTest, APopupClosedFromItsOwnButtonFinishesItsHandlerAndTakesItsCallbacksAlong) {
    const Handle<UiContainer> container = Popup(UiType::Message, nullptr);
    UiBase& popup = *container->MainUi();
    bool hasFinished = false;
    // The timer belongs to the popup and would fire after 0.5 s, well within the second that runs
    // below.
    After(popup, Seconds(0.5), [] { ADD_FAILURE() << "A closed popup's timer ran."; });
    popup.Element<Button>("Yes_Button")->OnClick.Add(popup, [&] {
        popup.Close();
        // A second Close does nothing, and neither does the one from the close callback below.
        // Otherwise Exit would be noted twice or the calls would recurse.
        popup.Close();
        hasFinished = !popup.IsAlive() && popup.GetParam<StoreParam>() == nullptr;
    });
    container->OnCloseCallback = {this, [&] { popup.Close(); }};

    EXPECT_EQ(Do("click Yes_Button"), "");
    RunFor(1);
    EXPECT_TRUE(hasFinished);
    // The handle has emptied itself, so the container is gone and not merely hidden.
    EXPECT_EQ(container.Get(), nullptr);
    EXPECT_THAT(script->calls, ElementsAre("Init Message", "Enter Message", "Exit Message"));
}

TEST_F(UiTest, APopupOpenedFromAnothersExitStaysWithTheBlockerBehindIt) {
    Popup(UiType::Message);
    // The Store opens while the Message is still on its way out. The rest of that closing must
    // remove the Message, not whatever is newest by then, and must leave the blocker with the
    // Store.
    script->hooks["Exit Message"] = [](UiBase&) { Popup(UiType::Store); };
    EXPECT_EQ(Do("click Close_Button"), "");
    EXPECT_EQ(OpenUis(), R"(["TitleSceneUi","Store"])");
    EXPECT_EQ(BlockerIsBehind(), "Store");
}

TEST_F(UiTest, PopupsOpenedWhileTheScreenClosesGoWithIt) {
    Popup(UiType::Message);
    // Closing the Message opens the Store, and closing the title screen opens Update. Closing just
    // the popups that were open at the start would leave both of them over the lobby.
    script->hooks["Exit Message"] = [](UiBase&) { Popup(UiType::Store); };
    script->hooks["Exit TitleSceneUi"] = [](UiBase&) { Popup(UiType::Update); };
    Ui().Open<Spy>(UiType::LobbySceneUi);
    EXPECT_EQ(OpenUis(), R"(["LobbySceneUi"])");
    // The list of open UIs could be right while the object lingers in the scene, so the scene is
    // searched too.
    EXPECT_EQ(Scene::Current().Find("Update"), nullptr);
}

TEST_F(UiTest, APopupMayReplaceTheScreenFromItsExit) {
    // The new screen closes the open popups while one of them is already exiting, so the manager
    // is entered again from within its own closing. The Store opened afterwards shows that its
    // stack and blocker still agree.
    script->hooks["Exit Message"] = [](UiBase&) { Ui().Open<Spy>(UiType::LobbySceneUi); };
    Popup(UiType::Message);
    EXPECT_EQ(Do("click Close_Button"), "");
    Popup(UiType::Store);
    EXPECT_EQ(OpenUis(), R"(["LobbySceneUi","Store"])");
    EXPECT_EQ(BlockerIsBehind(), "Store");
}

TEST_F(UiTest, AUiMayOpenAPopupOrCloseItselfWhileItOpens) {
    script->hooks["Enter LobbySceneUi"] = [](UiBase&) { Popup(UiType::Message); };
    // A popup that closes itself in Init must not go on to Enter, nor disturb the Message that was
    // opened before it.
    script->hooks["Init Store"] = [](UiBase& popup) { popup.Close(); };
    Ui().Open<Spy>(UiType::LobbySceneUi);
    Popup(UiType::Store);
    EXPECT_EQ(OpenUis(), R"(["LobbySceneUi","Message"])");
    EXPECT_EQ(BlockerIsBehind(), "Message");
    EXPECT_THAT(script->calls, testing::Not(testing::Contains("Enter Store")));

    Ui().Open<Spy>(UiType::TitleSceneUi);
    EXPECT_FALSE(Ui().IsPopupOpened());
}

TEST_F(UiTest, TheCallbacksOfAContainerRunBeforeEnterAndAfterExit) {
    // The open callback is set from Init because the popup has already entered by the time Popup
    // returns.
    script->hooks["Init Store"] = [this](UiBase& ui) {
        ui.uiContext->Container->OnOpenCallback = {this, [] { script->calls.emplace_back("opened"); }};
    };
    UiContainer* store = Popup(UiType::Store);
    store->OnCloseCallback = {this, [] { script->calls.emplace_back("closed"); }};
    store->Exit();
    EXPECT_THAT(script->calls, ElementsAre("Init Store", "opened", "Enter Store", "Exit Store", "closed"));
}

// The same parameter reaches the Store, for which it is declared, and reads as null in the
// Message, so a controller cannot mistake another UI's parameter for its own.
TEST_F(UiTest, AParameterOfAnotherTypeIsDropped) {
    EXPECT_NE(Popup(UiType::Store, StoreParam())->MainUi()->GetParam<StoreParam>(), nullptr);
    EXPECT_EQ(Popup(UiType::Message, StoreParam())->MainUi()->GetParam<StoreParam>(), nullptr);
}

TEST_F(UiTest, EscapePressesOnlyACloseButtonThatThePlayerCouldPress) {
    Popup(UiType::Message);
    // Update has no Close_Button. Escape must stop there and not fall through to the button of the
    // Message beneath.
    UiContainer* withoutButton = Popup(UiType::Update);
    Do("key Escape");
    EXPECT_EQ(OpenUis(), R"(["TitleSceneUi","Message","Update"])");
    withoutButton->Exit();

    Popup(UiType::Store);
    // The loading cover lies over the Store's button, so Escape is ignored until the cover is
    // lifted.
    Ui().SetLoading(true);
    Do("key Escape");
    Ui().SetLoading(false);
    EXPECT_EQ(OpenUis(), R"(["TitleSceneUi","Message","Store"])");
    Do("key Escape");
    EXPECT_EQ(OpenUis(), R"(["TitleSceneUi","Message"])");
}

/// Opens the popup and counts the taps on its button in the middle, which its panel's easing does not move.
int& OpenCountingClicks(UiType type) {
    // One counter serves all calls. The reference stays valid after the popup is gone, but the
    // next call sets the same number back to zero.
    static int clicks;
    clicks = 0;
    UiBase& popup = *CoreServices::Ui()->OpenPopup<Spy>(type)->MainUi();
    popup.Element<Button>("Yes_Button")->OnClick.Add(popup, [] { ++clicks; });
    return clicks;
}

// The panel eases for 0.25 s. The tap after 0.1 s is ignored, and the one after 0.1 + 0.15 s
// counts. If the outer clip counted too, which loops every 16 s, the popup would stay deaf.
TEST_F(UiTest, APopupTakesNoTouchWhileItEasesIn) {
    // Only the panel's easing counts, not a longer clip that plays ahead of it.
    WriteUi(UiType::Setting, true,
            fmt::format(R"(<Object size="400">
        <Object><Animator play="Turn"><Clip name="Turn" duration="16" loop="true"><Track rotation="0:0 16:-360"/></Clip></Animator></Object>
        <Object size="400">
          <Animator play="Open" realTime="true"><Clip name="Open" duration="0.25"><Track scale="0:0.8 0.25:1"/></Clip></Animator>
          {}
        </Object></Object>)",
                        ButtonXml("Yes_Button", "0 0")));
    const int& clicks = OpenCountingClicks(UiType::Setting);
    RunFor(0.1);
    Driver::Tap(Screen::Size() / 2);
    EXPECT_EQ(clicks, 0);
    RunFor(0.15);
    Driver::Tap(Screen::Size() / 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, APopupTakesNoTouchThatBeganBeforeItOpened) {
    // The board, for one, may open a popup in the frame in which the finger comes down.
    const int* clicks = nullptr;
    Runtime::Current().OnFrameStart.Add(this, [&] {
        // This runs at the start of each frame, so the null check keeps the second tap from
        // opening another popup.
        if (Input::TouchBegan() && !clicks) clicks = &OpenCountingClicks(UiType::Message);
    });
    Driver::Tap(Screen::Size() / 2);
    ASSERT_NE(clicks, nullptr);
    EXPECT_EQ(*clicks, 0);
    Driver::Tap(Screen::Size() / 2);
    EXPECT_EQ(*clicks, 1);
    // The first Message has to go before the second part opens its own, which uses the same
    // counter.
    Do("key Escape");

    // The finger is down before the popup opens and is lifted half a second later. Its release
    // must not count as a click, even though the popup could take a new touch by then.
    Input::QueueTouchDown(Screen::Size() / 2);
    Frames();
    const int& held = OpenCountingClicks(UiType::Message);
    RunFor(0.5);
    Input::QueueTouchUp();
    Frames();
    EXPECT_EQ(held, 0);
    Driver::Tap(Screen::Size() / 2);
    EXPECT_EQ(held, 1);
}

TEST_F(UiTest, TheCoverIsOneSwitchThatBlocksAtOnceAndShowsLater) {
    Ui().SetLoading(true);
    // Loading is a switch and not a count: two calls to turn it on are undone by one to turn it
    // off, and the state is logged once.
    Ui().SetLoading(true);
    const SceneObject* cover = Scene::Current().Find("Cover");
    EXPECT_THAT(Do("click Screen_Button"), HasSubstr("covered"));
    // The cover blocks while it is still invisible. It is clear after 0.2 s and fully opaque after
    // 0.2 + 0.5 s, so a short wait does not flash.
    RunFor(0.2);
    EXPECT_EQ(cover->opacity, 0);
    RunFor(0.5);
    EXPECT_EQ(cover->opacity, 1);

    Ui().SetLoading(false);
    EXPECT_FALSE(Ui().IsLoading());
    EXPECT_EQ(Do("click Screen_Button"), "");
    EXPECT_EQ(log.Count("LoaingState: True"), 1);

    Ui().SetLoading(true);
    // The second showing starts clear again instead of keeping the opacity of the first.
    EXPECT_EQ(cover->opacity, 0);
}

// A key reads group, name and kind, as in "Row.Label.Text", and has no group part without a group.
// A groupKey wins over the groupObject, and a key replaces the object's name, which gives
// "Top.Name". Of two equal keys the first stays bound.
TEST_F(UiTest, BindKeysAreMadeOfGroupNameAndKind) {
    WriteUi(UiType::Setting, true, R"(
        <Object name="Label"><Text text="first"/><UiBinder/></Object>
        <Object name="Label"><Text text="second"/><UiBinder/></Object>
        <Object name="Row"><Object name="Label"><Text text="grouped"/><UiBinder groupObject="Row"/></Object></Object>
        <Object name="Label"><Text text="keyed"/><UiBinder groupKey="Top" groupObject="Row" key="Name"/></Object>
        <Object name="Hidden" active="false"><UiBinder/></Object>)");
    const UiBase& popup = *Popup(UiType::Setting)->MainUi();

    EXPECT_EQ(popup.GetUi<Text>("Label.Text")->text, "first");
    EXPECT_TRUE(log.Contains("Dupilicated BindKey: Label.Text"));
    EXPECT_EQ(popup.GetUi<Text>("Row.Label.Text")->text, "grouped");
    EXPECT_EQ(popup.GetUi<SceneObject>("Top.Name.Go")->GetComponent<Text>()->text, "keyed");
    EXPECT_FALSE(popup.IsExistUi("Hidden.Go"));
}

// A missing key and a key of the wrong kind both yield an object that can be written to. Each
// leaves one error in the log, and the lost text must not appear on the screen.
TEST_F(UiTest, AMissingElementIsLoggedAndHarmless) {
    const UiBase& popup = *Popup(UiType::Message)->MainUi();
    popup.Element<Text>("Nobody")->text = "lost";
    popup.GetUi<Text>("Yes_Button.Button")->Object().SetActive(true);
    EXPECT_THAT(log.errors, ElementsAre("UICompConText / Get() / Not Found BindKey: Nobody.Text",
                                        HasSubstr("is no Text")));
    EXPECT_THAT(Driver::VisibleTexts(), testing::IsEmpty());
}

// The touch at the end is in pixels, with y counted downwards. The canvas is 800 units wide and
// the screen 720 pixels, so 200 units are 180 pixels: 360 + 180 = 540 and 640 - 180 = 460.
TEST_F(UiTest, TheDriverSaysWhyACommandFails) {
    Popup(UiType::Message)->MainUi()->Element<Button>("Yes_Button")->SetInteractable(false);
    const std::pair<const char*, const char*> cases[] = {
        {"click Yes_Button", "disabled"},
        {"click Nobody", "no visible element"},
        {"until Store 2", "no Store within 2 s"},
        {"until Shop", "no UI type"},
        {"wait", "usage: wait SECONDS"},
        {"wait 1 2", "usage"},
        {"wait -1", "from 0"},
        {"touch 720 5", "off the screen"},
        {"expect /loading true", "/loading is false, not true"},
        {"expect /ui/7 1", "nothing at"},
        {"expect ui 1", "nothing at"},
        {"expect /app Title", "not JSON"},
        {"tap 8 0", "no level"},
    };
    for (const auto& [command, error] : cases) EXPECT_THAT(Do(command), HasSubstr(error)) << command;

    // The close button, 200 units right of and above the middle.
    EXPECT_EQ(Do("touch 540 460"), "");
    EXPECT_EQ(Do(R"(expect /ui ["TitleSceneUi"])"), "");
}

}  // namespace
}  // namespace glacet
