/*
 * Launches the whole app, opens system popups and presses their buttons through driver scripts.
 * The results are read where they leave the popup: in callbacks, opened links, saved keys and the
 * clipboard. A launch and a wait for a screen come before the first press, because a popup needs a
 * running UI to open in.
 */
#include "framework/services/AudioMgr.h"
#include "framework/ui/popups/AttRequest_Popup.h"
#include "framework/ui/popups/Message_Popup.h"
#include "framework/ui/popups/Setting_Popup.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "server/AccountTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using SystemPopups = AccountTest;

TEST_F(SystemPopups, AMessageAnswersWhileItIsStillOpen) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    std::vector<std::string> answers;
    // The state is read inside the callback, so the popup must still be the second open UI at that
    // moment. A popup that closed first would leave no entry 1, and the text would not end in
    // "Message".
    const auto note = [&](std::string answer) {
        return Action<>(this, [&answers, answer] { answers.push_back(answer + DumpJson(StateAt("/ui/1"))); });
    };
    Message_Popup::MessageParam param;
    param.msg = "Well?";
    param.yesCallback = note("yes");
    param.noCallback = note("no");
    for (const char* press : {"click Yes_Button", "click No_Button", "key Escape"}) {
        Open<Message_Popup>(UiType::Message, param);
        ASSERT_TRUE(Drive(fmt::format("# shows: Notice\n # shows: Well?\n {}\n # hides: Well?", press)));
    }
    // Escape counts as a no. Three presses give exactly three answers, so no press may run both
    // callbacks or one of them twice.
    EXPECT_THAT(answers, ElementsAre(R"(yes"Message")", R"(no"Message")", R"(no"Message")"));
}

TEST_F(SystemPopups, TheTrackingPrePromptReportsOnlyARefusal) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    int refusals = 0;
    AttRequest_Popup::AttRequestParam param;
    param.callback = {this, [&] { ++refusals; }};
    // The counter runs on through both rounds, so the totals depend on this order: 0 after
    // Ok_Button, then 1 after DontAllow_Button.
    for (const auto& [button, total] : {std::pair{"Ok_Button", 0}, std::pair{"DontAllow_Button", 1}}) {
        Open<AttRequest_Popup>(UiType::AttRequest, param);
        ASSERT_TRUE(Drive(fmt::format("click {}\n expect /ui [\"TitleSceneUi\"]", button)));
        EXPECT_EQ(refusals, total);
    }
}

TEST_F(SystemPopups, TheUpdateButtonOpensTheStorePage) {
    Launch("--set standin.backend.update=forced --set links.store=store.test");
    ASSERT_TRUE(Drive("until Update\n click Update_Button"));
    EXPECT_THAT(Device::OpenedUrls(),
                ElementsAre("https://store.test/store/apps/details?id=com.ombrix.glacet"));
}

TEST_F(SystemPopups, TheSettingsStoreASwitchOnlyWhenItIsTurned) {
    Launch("--set links.support=help.test --set links.website=maker.test");
    ASSERT_TRUE(LogIn("guest"));
    Open<Setting_Popup>(UiType::Setting);
    ASSERT_TRUE(Drive(R"(# hides: Delete Account
                         # hides: Apple
                         click Music_Toggle
                         click Support_Button
                         click PrivacyPolicy
                         click Copy_Button)"));
    EXPECT_FALSE(CoreServices::Audio()->IsPlayBGM);
    // The music switch was turned and has a key. The sound switch was left alone, so opening the
    // popup must not write its default.
    EXPECT_TRUE(SaveGame().Has("Setting_IsPlayBGM"));
    EXPECT_FALSE(SaveGame().Has("Setting_IsPlaySound"));
    EXPECT_THAT(Device::OpenedUrls(),
                ElementsAre("https://help.test/hc/en-us/requests/new", "https://maker.test/pp.html"));
    EXPECT_EQ(Device::Clipboard(), Data().User.Mid);
    EXPECT_TRUE(Drive("click Quit_Button\n until TitleSceneUi 1"));
}

}  // namespace
}  // namespace glacet
