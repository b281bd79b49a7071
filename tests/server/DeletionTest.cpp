/*
 * Follows the deletion of an account from the typed confirmation to its cancellation, against a
 * backend that keeps the pending state. Most tests call Request to leave an account pending and
 * then Launch again, because the next start is where the app meets that state and opens
 * DeleteAccountLeft. From there they confirm, close or escape the popup, some with a failing
 * server, and check which login and which screen remain.
 */
#include "drive/Driver.h"
#include "platform/device/Device.h"
#include "server/AccountTest.h"
#include "server/account/AuthMgr.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/account/deletion/DeleteAccountWant_Popup.h"

namespace glacet {
namespace {

class Deletion : public AccountTest {
protected:
    /// Leaves the app in the lobby, with the account pending.
    void Request(std::string_view login) {
        Launch("--platform ios");
        ASSERT_TRUE(LogIn(login));
        CoreServices::DeleteAccountManager()->RequestDeleteAccount({}, {});
        ASSERT_TRUE(Drive("wait 0.1"));
        // The callers build on the backend's own state, so it is checked here rather than in the
        // app's.
        ASSERT_TRUE(Backend().CurrentAccount()->pendingDeletion);
    }
};

TEST_F(Deletion, OnlyTheExactWordOffersToDelete) {
    Launch("--platform ios");
    ASSERT_TRUE(LogIn("guest"));
    // The words differ from CONFIRM in case, by a missing letter and by a trailing space, so the
    // comparison may neither fold case nor trim.
    for (const char* word : {"confirm", "CONFIR", "CONFIRM "}) {
        Open<DeleteAccountWant_Popup>(UiType::DeleteAccountWant);
        ASSERT_TRUE(Drive("click YesButton"));
        ASSERT_TRUE(JsonBool(Driver::Execute(fmt::format("type {}", word)), "ok"));
        // The click itself has to fail, which means that the button cannot be pressed while the
        // word is wrong.
        EXPECT_FALSE(Drive("click Confirm")) << word;
        ASSERT_TRUE(Drive("click Back"));
    }
    EXPECT_FALSE(Backend().CurrentAccount()->pendingDeletion);
}

TEST_F(Deletion, ARefusedRequestLeavesTheConfirmationOpen) {
    Launch("--platform ios");
    ASSERT_TRUE(LogIn("guest"));
    Open<DeleteAccountWant_Popup>(UiType::DeleteAccountWant);
    // Both the code and the errmsg of the reply must reach the player. The first Escape then
    // closes the message and the second the confirmation beneath it.
    AnswerOnce("withdraw", R"({"return_code":7,"return_data":{"errmsg":"Not today"}})");
    EXPECT_TRUE(Drive(R"(click YesButton
                         type CONFIRM
                         click Confirm
                         # shows: Code 7
                         # shows: Not today
                         key Escape
                         expect /ui ["LobbySceneUi","DeleteAccountConfirm"]
                         key escape
                         expect /ui ["LobbySceneUi"])"));
}

TEST_F(Deletion, TheButtonsWorkAgainAfterAFailedCancellation) {
    Request("facebook");
    Launch("--platform ios");
    ASSERT_TRUE(Drive("until DeleteAccountLeft"));
    // Each fault strikes one request. The popup must survive both, with a Confirm that can be
    // pressed again; the third try meets no fault and goes through.
    for (const char* fault : {"drop", "rubbish"}) {
        AddFault(fmt::format("withdraw {} 1", fault));
        ASSERT_TRUE(Drive(R"(click Confirm
                             # shows: Connection Failed
                             click Yes_Button
                             expect /ui ["TitleSceneUi","DeleteAccountLeft"])"));
    }
    EXPECT_TRUE(Drive("click Confirm\n click Start_Button\n until LobbySceneUi 1"));
    // Cancelling the deletion keeps the remembered Facebook login, so Start_Button leads to the
    // lobby without another choice of account.
    EXPECT_TRUE(AuthMgr::IsFbLogin());
}

TEST_F(Deletion, CancellingItLeadsIntoNoLobbyWithoutACatalogue) {
    Request("guest");
    // The fault drops one request for the game data. Confirming the cancellation therefore ends in
    // a message on the title, and its Yes_Button fetches the data again before the guest logs in.
    Launch("--platform ios --set 'standin.faults=game_data drop 1'");
    EXPECT_TRUE(Drive(R"(until DeleteAccountLeft
                         click Confirm
                         expect /ui ["TitleSceneUi","Message"]
                         click Yes_Button
                         # include: common/guest)"));
}

TEST_F(Deletion, ChoosingFacebookCancelsTheGuestsDeletionUnasked) {
    Request("guest");
    Launch("--platform ios");
    // Escape closes the popup without cancelling the deletion, so the guest's account is still
    // pending when Facebook is chosen.
    ASSERT_TRUE(Drive("until DeleteAccountLeft\n key Escape"));
    ASSERT_TRUE(LogIn("facebook"));
    const auto isCancellation = [](const standin::Request& request) {
        const Json packet = ParseJson(request.Field("packet_param")).value();
        // The cancellation must name the guest's device and leave the Facebook identifier empty,
        // or it would concern the account being logged in to.
        return packet["withdraw_mode"] == "rmv" && packet["guest_identifier"] == Device::UniqueIdentifier() &&
               packet["facebook_identifier"] == "";
    };
    EXPECT_EQ(std::ranges::count_if(Backend().Journal("withdraw"), isCancellation), 1);
}

// Closing the popup on the title gives up the Facebook login, so Apple can be chosen. Trying
// Facebook from the lobby meets the pending account twice: Escape keeps the Apple login, while
// Confirm restores the account and passes through the title to log in with it.
TEST_F(Deletion, APendingAccountMetInTheLobbyIsLeftOrRestored) {
    Request("facebook");
    Launch("--platform ios");
    ASSERT_TRUE(Drive("until DeleteAccountLeft\n click Close"));
    EXPECT_FALSE(AuthMgr::IsFbLogin());
    ASSERT_TRUE(LogIn("apple"));

    CoreServices::Auth()->Try_FB_Login();
    ASSERT_TRUE(Drive(
        "click Continue_Button\n until DeleteAccountLeft\n key Escape\n wait 1\n expect /app \"Lobby\""));
    EXPECT_EQ(CurrentLoginKind(), LoginKind::APPLE);

    CoreServices::Auth()->Try_FB_Login();
    EXPECT_TRUE(Drive(R"(click Continue_Button
                         click Confirm
                         until TitleSceneUi
                         click Start_Button
                         until LobbySceneUi 1)"));
    EXPECT_EQ(CurrentLoginKind(), LoginKind::FACE_BOOK);
}

TEST_F(Deletion, TheButtonNeedsTheEditorTheConsoleOrTheServersWordOnIos) {
    const std::pair<const char*, bool> cases[] = {{"android", false},
                                                  {"editor", true},
                                                  {"ios", true},
                                                  {"ios --set standin.backend.deletion_button=false", false}};
    for (const auto& [platform, isEnabled] : cases) {
        Launch(fmt::format("--platform {}", platform));
        ASSERT_TRUE(Drive("until TitleSceneUi"));
        EXPECT_EQ(CoreServices::DeleteAccountManager()->IsEnableDeleteButton(), isEnabled) << platform;
        // The debug switch enables the button whatever the platform or the server says. It must
        // not outlive a Launch, as the last case expects false after earlier rounds have set it.
        DeleteAccountData->DebugEnableWithdrawButton = true;
        EXPECT_TRUE(CoreServices::DeleteAccountManager()->IsEnableDeleteButton());
    }
}

}  // namespace
}  // namespace glacet
