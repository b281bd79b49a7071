/*
 * Puts a player before the gate at level 16 and checks the ways through it: keys earned, bought
 * with gems, or asked of friends, along with the popups for the timed key and the treasure box.
 * Scripts press the buttons and check the open screens and the gem balance, while Sent lists one
 * field of the requests made to an endpoint, which shows what was paid for and how often. Faults
 * and held replies are set after the login and before the press that they are meant to hit.
 */
#include <gmock/gmock.h>

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/net/HttpClient.h"
#include "screens/gates/StageLock_Popup.h"
#include "screens/gates/StageStatus_Popup.h"
#include "screens/lobby/LobbyTest.h"
#include "server/player/TimeMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageGateTest : public LobbyTest {
protected:
    /// A player who stands before a gate finds it open as the lobby opens. The banner comes in under it a
    /// moment later and lifts it, and a player waits for that before pressing anything on it.
    void EnterAs(std::string_view login, std::initializer_list<std::string_view> backendOptions = {}) {
        // The base class has to be named: this method hides the inherited one, and a plain call
        // would call itself without end.
        LobbyTest::EnterAs(login, backendOptions);
        Runtime::Current().RunFor(0.5);
    }

    // Gives one entry for each slot, in the order of the children, true where the slot's unlock
    // image is switched on.
    static std::vector<bool> KeysInSlots() {
        std::vector<bool> keys;
        for (SceneObject* slot : Named("Keys").Children())
            keys.push_back(slot->Find("stageUnlock_Image")->IsActiveSelf());
        return keys;
    }
};

TEST_F(StageGateTest, ThreeKeysOpenItForNothingAndItStaysOpen) {
    EnterAs("guest", {"start_level=16", "start_stars=3"});
    EXPECT_THAT(KeysInSlots(), ElementsAre(true, true, true));
    ASSERT_TRUE(Drive(R"(click Close_Button
                         click Level_16
                         expect /ui ["LobbySceneUi", "StageLock"]
                         # hides: Unlock
                         click Open_Button
                         expect /player/gem 50
                         click Level_16
                         expect /ui ["LobbySceneUi", "LevelStart"])"));
    // With three keys in place the gate opens without any exchange, and the 50 gems are still
    // there.
    EXPECT_THAT(Sent("ma_exchange_gem", "calltype"), IsEmpty());
    EXPECT_THAT(Sent("ma_open_tbox", "tid"), ElementsAre("2"));

    // A second launch without start options shows that the opening was kept: the player is still
    // at level 16, yet no StageLock popup comes up.
    EnterAs("guest");
    EXPECT_TRUE(Drive(R"(expect /player/level 16
                         expect /ui ["LobbySceneUi"]
                         click prev_Button
                         # shows: 32/32)"));
}

TEST_F(StageGateTest, MissingKeysCostThreeGemsEach) {
    // Two of the three slots are filled, so one key is missing. It costs exactly the 3 gems the
    // player has, and the exchange asks for a count of 1.
    EnterAs("guest", {"start_level=16", "start_stars=2", "start_gems=3"});
    EXPECT_THAT(KeysInSlots(), ElementsAre(true, true, false));
    ASSERT_TRUE(Drive(R"(click BuyUnlock_Button
                         expect /player/gem 0
                         click Level_16
                         expect /ui ["LobbySceneUi", "LevelStart"])"));
    EXPECT_THAT(Sent("ma_exchange_gem", "calltype"), ElementsAre("gate"));
    EXPECT_THAT(Sent("ma_exchange_gem", "target_count"), ElementsAre("1"));
}

TEST_F(StageGateTest, TooFewGemsOpenTheStoreAndSendNothing) {
    // Three missing keys cost 9 gems, so 8 is one too few.
    EnterAs("guest", {"start_level=16", "start_gems=8"});
    ASSERT_TRUE(Drive(R"(click BuyUnlock_Button
                         expect /ui ["LobbySceneUi", "StageLock", "Store"]
                         # shows: Gem Store)"));
    EXPECT_THAT(Sent("ma_open_tbox", "tid"), IsEmpty());
    // The store's purchase brings 500 gems and the gate then takes its 9: 8 + 500 - 9 = 499.
    EXPECT_TRUE(Drive(R"(click buy_Button
                         click Buy_Button
                         click Close_Button
                         click BuyUnlock_Button
                         expect /player/gem 499
                         expect /ui ["LobbySceneUi"])"));
}

// One way for the opening request to fail. The name becomes the suffix of the test's name; the
// fault leaves out path and times, which the test body fills in.
struct FailedOpening {
    const char* name;
    standin::Fault fault;
};

/// Whether the server opened the gate or not, the keys that it sold are not sold again, and the popup stays
/// to try once more.
class FailedOpeningTest : public StageGateTest, public testing::WithParamInterface<FailedOpening> {};

TEST_P(FailedOpeningTest, KeepsTheKeysBoughtAndOnlyOpensOnTheNextTry) {
    EnterAs("guest", {"start_level=16"});
    // A copy, because GetParam gives a constant reference and the path and count are still to be
    // set. With times at 1 only the first opening fails, and the second reaches a working backend.
    standin::Fault fault = GetParam().fault;
    fault.path = "ma_open_tbox";
    fault.times = 1;
    Backend().AddFault(fault);
    // Three keys at 3 gems take the balance from 50 to 41. It must still be 41 after the second
    // try, which goes through Open_Button because the keys are already in their slots.
    ASSERT_TRUE(Drive(R"(click BuyUnlock_Button
                         until Message
                         expect /player/gem 41
                         click Yes_Button
                         expect /ui ["LobbySceneUi", "StageLock"]
                         # hides: Unlock
                         click Open_Button
                         expect /ui ["LobbySceneUi"]
                         expect /player/gem 41
                         click Level_16
                         until LevelStart 1)"));
    // One exchange for three keys, but two requests to open the same gate.
    EXPECT_THAT(Sent("ma_exchange_gem", "target_count"), ElementsAre("3"));
    EXPECT_THAT(Sent("ma_open_tbox", "tid"), ElementsAre("2", "2"));
}

using Kind = standin::Fault::Kind;
// The cases differ in what the client can know: no usable reply, a refusal by code, or a success
// that lacks its content. In the case of the lost reply the server has already acted, so the
// second request meets a gate that may be open. The names given by the lambda must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    StageGate, FailedOpeningTest,
    testing::Values(FailedOpening{"Dropped", {.kind = Kind::Drop}},
                    FailedOpening{"LostAfterTheServerActed", {.kind = Kind::Lose}},
                    FailedOpening{"Rubbish", {.kind = Kind::Rubbish}},
                    FailedOpening{"Refused", {.kind = Kind::Body, .body = R"({"return_code": 7})"}},
                    // Success in name, but it does not say which gate opened.
                    FailedOpening{"SuccessWithoutTheGate",
                                  {.kind = Kind::Body, .body = R"({"return_code": 0})"}}),
    [](const testing::TestParamInfo<FailedOpening>& info) { return std::string(info.param.name); });

TEST_F(StageGateTest, KeysAskedOfFriendsAreThereAtTheNextLogin) {
    EnterAs("facebook", {"start_level=16"});
    ASSERT_TRUE(Drive(R"(click Ask_Button
                         expect /ui ["LobbySceneUi", "ASk"]
                         # shows: Ask For Key
                         click SelectAll_Toggle
                         click Send_Button
                         # shows: To 7 friends
                         click Send_Button
                         expect /ui ["LobbySceneUi"])"));
    // The keys are asked for through their own endpoint, so no request may go out through the one
    // for gifts.
    EXPECT_THAT(Sent("m_key_request", "tid"), ElementsAre("3"));
    EXPECT_THAT(Sent("m_send_gift", "sendtype"), IsEmpty());

    // The second login brings the friends' keys. Open_Button is there to press, and the balance of
    // 50 shows that none was bought.
    EnterAs("facebook");
    EXPECT_TRUE(Drive("click Open_Button\nexpect /player/gem 50\nclick Level_16\nuntil LevelStart 1"));
}

TEST_F(StageGateTest, AskingFromALevelGoesOnInTheLobby) {
    // A player before the gate may play again a level that is won already.
    EnterAs("facebook", {"start_level=16", "interstitial_level=0"});
    ASSERT_TRUE(Drive(R"(click Close_Button
                         click prev_Button
                         click Level_5
                         click Play_Button
                         until PlaySceneUi
                         wait 5)"));
    // Opens the popup straight over the play scene, with the level still unfinished. Pressing Ask
    // there has to leave the level and end in the lobby.
    StageLock_Popup::OpenFor(1);
    // The map finds the player before the gate again, and the ask popup comes over it.
    EXPECT_TRUE(Drive(R"(click Ask_Button
                         until ASk 2
                         expect /ui ["LobbySceneUi", "StageLock", "ASk"])"));
}

TEST_F(StageGateTest, AGuestIsAskedBeforeSwitchingToFacebook) {
    EnterAs("guest", {"start_level=16"});
    // The question comes first, and the title screen returns only after both Yes and Continue.
    EXPECT_TRUE(Drive(R"(click loginBtn_Go
                         # shows: Do you really want to switch accounts?
                         click Yes_Button
                         click Continue_Button
                         until TitleSceneUi 5)"));
}

TEST_F(StageGateTest, TheTimedFormFollowsTheCountdownToAFreeKey) {
    EnterAs("guest");
    // 3601 seconds are one hour and one second, shown as 01:00:01. After 2.5 seconds 3598.5 are
    // left and 00:59:59 is shown, which is 3599: a second that has only begun is not yet taken
    // off.
    CoreServices::Time()->AddTimer(TimeMgr::kFreeKeyTimer, 3601, true);
    StageLock_Popup::StageLockParam param;
    param.type = StageLock_Popup::State::Unlock_Timer;
    param.stageLv = 1;
    CoreServices::Ui()->OpenPopup<StageLock_Popup>(UiType::StageLock, param);
    EXPECT_TRUE(Drive("# shows: 01:00:01\nwait 2.5\n# shows: 00:59:59"));
}

TEST_F(StageGateTest, TheStatusPopupCallsBackWhenItCloses) {
    EnterAs("guest");
    int calls = 0;
    StageStatus_Popup::StageStatusParam param;
    param.KeyType = StageStatus_Popup::GetKeyType::Reward;
    // The callback refers to the local counter, so the popup has to close before the test body
    // ends. Collect_Button does that, and the count must then be exactly 1.
    param.callback = {this, [&calls] { ++calls; }};
    CoreServices::Ui()->OpenPopup<StageStatus_Popup>(UiType::StageStatus, param);
    EXPECT_TRUE(Drive("# shows: Treasure box opened\n# shows: Collect\nclick Collect_Button"));
    EXPECT_EQ(calls, 1);
}

TEST_F(StageGateTest, APressBetweenTheTwoRepliesSendsNothing) {
    EnterAs("guest", {"start_level=16"});
    // Holds only the replies of the opening, for three seconds. One second after the press the
    // exchange has been answered and the opening has not, which is the gap this test needs.
    HttpClient::Current().HoldReplies("ma_open_tbox", 3);
    ASSERT_TRUE(Drive("click BuyUnlock_Button\nwait 1"));
    // The keys are bought, and the gate's reply is on its way.
    EXPECT_FALSE(Drive("click BuyUnlock_Button"));
    // The wait outlasts the held reply, after which the popup closes by itself. A single request
    // of each kind shows that the press in between added none.
    ASSERT_TRUE(Drive("wait 8\nexpect /ui [\"LobbySceneUi\"]"));
    EXPECT_THAT(Sent("ma_exchange_gem", "target_count"), ElementsAre("3"));
    EXPECT_THAT(Sent("ma_open_tbox", "tid"), ElementsAre("2"));
}

}  // namespace
}  // namespace glacet
