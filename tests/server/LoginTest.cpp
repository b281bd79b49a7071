/*
 * Takes the login through its steps with each provider and breaks it at each of them. Faults are
 * placed in the backend or the HTTP client, scripts press the buttons that a player would, and the
 * checks look at the screen, the stored player and the requests sent. Repeated calls of Launch
 * within a test matter: the saved login and preferences carry over, while the running app starts
 * afresh. The later tests cover switching accounts in the lobby, uploading a local save and
 * keeping tokens out of the log.
 */
#include <fmt/ranges.h>

#include "framework/sdk/identity/GlacetUserInformation.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "server/AccountTest.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/apple/AuthenticationServices.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/store/ReceiptOutbox.h"

namespace glacet {
namespace {

using Login = AccountTest;

/// One step of login, and how it goes wrong.
class TroubledLogin : public AccountTest,
                      public testing::WithParamInterface<std::tuple<std::string, std::string, std::string>> {
protected:
    // Long enough for a request to give up. Replies held for 100 are still outstanding by then, so
    // the client has to end the wait itself.
    static constexpr double kPastTheTimeOut = 16;

    // Spoils the script in one of three ways: "slow" holds back its replies, the two named bodies
    // replace them, and other words go to the backend as a fault. The trouble has to last until
    // the test removes it, so no number of times is given here.
    static void Spoil(const std::string& script, const std::string& trouble) {
        // Both bodies carry the success code 0, so the code alone does not show that the data is
        // absent or has the wrong shape.
        const std::map<std::string, std::string> replies{
            {"noData", R"({"return_code":0})"},
            {"wrongTypes",
             R"({"return_code":0,"return_data":{"game":{"1":7},"update":[1],"withdraw_btn":"yes",
                               "member":{"mid":"1","coin":"77"},"max_level":{"a":1}}})"},
        };
        if (trouble == "slow") return HttpClient::Current().HoldReplies(script, 100);
        if (!replies.contains(trouble)) return AddFault(script + ' ' + trouble);
        Backend().AddFault({.path = script, .kind = standin::Fault::Kind::Body, .body = replies.at(trouble)});
    }

    /// Presses whatever leads on, as a player would.
    static void TryToGetIn(const std::string& loginButton) {
        // The order follows the screens: a message is answered first, then come the start, the
        // choice of account and the provider's dialog. A button that is not there fails its click
        // and is passed over without running the clock.
        for (const std::string& button :
             std::vector<std::string>{"Yes_Button", "Start_Button", loginButton, "Continue_Button"}) {
            // The title is checked before each click, so that nothing is pressed once the lobby
            // has been reached.
            if (StateAt("/app") == "Title" && Drive("click " + button))
                Runtime::Current().RunFor(kPastTheTimeOut);
        }
    }
};

TEST_P(TroubledLogin, NeitherHangsNorStoresAnythingAndGetsInOnceTheServerIsSound) {
    const auto [button, script, trouble] = GetParam();
    // The Apple button is tried on iOS; the other two use the default platform.
    Launch(button == "appleLogin_Btn" ? "--platform ios" : "");
    Spoil(script, trouble);
    // The wait of 18 outlasts the time-out, so a request held back since the start has failed by
    // now and must have taken the loading state with it.
    ASSERT_TRUE(Drive("wait 18\n expect /loading false"));
    TryToGetIn(button);
    ASSERT_TRUE(Drive("expect /loading false"));

    // A version that cannot be read counts as needing no update.
    const bool gotAReply = trouble == "rubbish" || trouble == "noData" || trouble == "wrongTypes";
    // With ma_get_version and "rubbish", for example, the first attempt already gets in. With
    // "drop" it does not, and the login must stay on the title with no player stored until the
    // trouble is removed.
    if (script != "ma_get_version" || !gotAReply) {
        ASSERT_TRUE(Drive("expect /app \"Title\"\n expect /player null"));
        Backend().ClearFaults();
        // Held replies are a matter of the HTTP client and not of the backend's faults, so each
        // needs its own reset.
        HttpClient::Current().StopHoldingReplies();
        TryToGetIn(button);
    }
    EXPECT_TRUE(Drive("until LobbySceneUi 1\n expect /player/gem 50"));
    // Reaching the lobby is not enough: the level catalogue must have arrived too.
    EXPECT_FALSE(Data().LevelDataDic.empty());
}

// Three buttons, five scripts and six troubles make 90 tests. Their names join the values with
// underscores, as in guestLogin_Btn_ma_get_version_drop; googletest accepts only letters, digits
// and underscores there, which limits what a new value may contain.
INSTANTIATE_TEST_SUITE_P(
    EachStep, TroubledLogin,
    testing::Combine(testing::Values("guestLogin_Btn", "fbLogin_Btn", "appleLogin_Btn"),
                     testing::Values("ma_get_game_data", "ma_get_version", "ma_set_withdraw",
                                     "ma_get_user_auth", "ma_get_user_data"),
                     testing::Values("drop", "cut", "slow", "rubbish", "noData", "wrongTypes")),
    [](const auto& info) { return fmt::format("{}", fmt::join(info.param, "_")); });

TEST_F(Login, OutlastsAnOutageOfEveryServerWithARememberedLogin) {
    Launch();
    ASSERT_TRUE(LogIn("facebook"));
    Launch("--set standin.backend.outage=true");
    // The remembered login cannot be validated either, so it is asked for again.
    ASSERT_TRUE(Drive(R"(wait 3
                         click Close_Button
                         click Yes_Button
                         until Message 1
                         expect /ui ["TitleSceneUi","Message"])"));
    // The outage ends while the app is running, so the message's Yes_Button has to recover without
    // a restart.
    Backend().Configure([](auto& options) { options.outage = false; });
    EXPECT_TRUE(Drive("click Yes_Button\n until TitleSceneUi\n click Start_Button\n until LobbySceneUi 1"));
}

TEST_F(Login, AuthenticationGoesOnAndStoresByItsCode) {
    struct Case {
        int code;
        bool goesOn;
        std::string userId;
        LoginKind kind;
    };
    // Code 0 stores both the user id and the provider named in the reply. Code 4 goes on and
    // stores the id but leaves the kind at GUEST, 1004 goes on and stores neither, and 5 stops
    // without calling back.
    for (const Case& expected :
         {Case{0, true, "u", LoginKind::APPLE}, Case{4, true, "u", LoginKind::GUEST},
          Case{1004, true, "", LoginKind::GUEST}, Case{5, false, "", LoginKind::GUEST}}) {
        Launch();
        ASSERT_TRUE(Drive("until TitleSceneUi"));
        AnswerOnce(
            "user_auth",
            fmt::format(
                R"({{"return_code":{},"return_data":{{"user_id":"u","new":0,"before_provider":"Apple"}}}})",
                expected.code));
        bool wentOn = false;
        CoreServices::Auth()->TryAuth({this, [&] { wentOn = true; }});
        ASSERT_TRUE(Drive("wait 0.1"));
        EXPECT_EQ(wentOn, expected.goesOn) << expected.code;
        EXPECT_EQ(CoreServices::Auth()->UserId, expected.userId) << expected.code;
        EXPECT_EQ(CoreServices::Auth()->AuthType, expected.kind) << expected.code;
    }
}

TEST_F(Login, ARefusedLoginIsLoggedOutAndStaysOnTheTitle) {
    Launch();
    // The reply has member data along with its code 2. The code decides: nothing of the member may
    // be stored, and the next start must offer the choice of account again.
    AnswerOnce("user_data", R"({"return_code":2,"return_data":{"member":{"mid":"1"}}})");
    ASSERT_TRUE(Drive(R"(until TitleSceneUi
                         click Start_Button
                         click fbLogin_Btn
                         click Continue_Button
                         wait 1
                         expect /player null
                         click Start_Button
                         # shows: Choose an account)"));
    EXPECT_FALSE(AuthMgr::IsCheckLogin());
}

TEST_F(Login, TheFriendsPermissionCanBeDeclinedAndGrantedLater) {
    Launch();
    ASSERT_TRUE(
        Drive("until TitleSceneUi\n click Start_Button\n click fbLogin_Btn\n click WithoutFriends_Button\n "
              "until LobbySceneUi"));
    EXPECT_FALSE(AuthMgr::IsFbLoginWithFriendPermission());
    // Without the permission the friends are not even asked for.
    EXPECT_EQ(RequestsTo("/me/friends"), 0U);

    CoreServices::Auth()->Try_FB_Login(true);
    // The game's clock stands still while the permission dialog is open and must run again
    // afterwards, or the title would stay frozen.
    EXPECT_EQ(Clock::Current().timeScale, 0);
    ASSERT_TRUE(Drive("click Continue_Button\n until TitleSceneUi 1"));
    EXPECT_EQ(Clock::Current().timeScale, 1);
    EXPECT_TRUE(AuthMgr::IsFbLoginWithFriendPermission());
}

TEST_F(Login, ARememberedFacebookLoginLoadsItsFriendsOrIsAskedForAgain) {
    Launch();
    ASSERT_TRUE(LogIn("facebook"));
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi\n # hides: STAND-IN"));
    // The friends are loaded during the start itself, before anything is clicked.
    EXPECT_EQ(FacebookManager::Instance()->GetFriendFirstName("10150000000001"), "Anna");

    // A revoked token makes the remembered login invalid, so the provider's dialog comes back
    // during the next start.
    Backend().RevokeTokens();
    Launch();
    EXPECT_TRUE(Drive(
        "wait 3\n click Continue_Button\n until TitleSceneUi\n click Start_Button\n until LobbySceneUi 1"));
}

TEST_F(Login, ASwitchOfAccountThatBreaksOffEndsOnTheTitle) {
    Launch();
    ASSERT_TRUE(LogIn("guest"));
    // This failure happens without a change of account, so closing the message leaves the player
    // in the lobby.
    AddFault("user_auth drop 1");
    CoreServices::Auth()->TryAuth();
    ASSERT_TRUE(Drive("until Message 1\n click Yes_Button\n expect /app \"Lobby\""));

    // Logging in fails at the deletion check, logging out at the authentication.
    AddFault("withdraw drop 1");
    CoreServices::Auth()->Try_FB_Login();
    ASSERT_TRUE(Drive(R"(click Continue_Button
                         click Yes_Button
                         until TitleSceneUi 1
                         click Start_Button
                         until LobbySceneUi 1)"));
    AddFault("user_auth drop 1");
    // Facebook is the current login by now, so the same call logs out this time. Even with its
    // authentication dropped it has to end on the title.
    CoreServices::Auth()->Try_FB_Login();
    EXPECT_TRUE(Drive("until Message 1\n click Yes_Button\n until TitleSceneUi 1"));
}

TEST_F(Login, TheAppleBridgeReportsTheCredentialsState) {
    using Status = AuthenticationServices::StatusType;
    Launch("--platform ios");
    ASSERT_TRUE(LogIn("apple"));
    auto* bridge = Scene::Current().FindComponent<AuthenticationServices>();
    std::vector<Status> states;
    bridge->currentStatusCall.Add(this, [&](Status state) { states.push_back(state); });
    AuthenticationServices::GetStatusRequest();
    AuthenticationServices::SignoutRequest();
    AuthenticationServices::GetStatusRequest();
    ASSERT_TRUE(Drive("wait 0.1"));
    bridge->DidCompleteWithStatus("abc");
    // The three entries belong to the first request, the request after signing out and the text
    // "abc". The signout adds no entry of its own, and a text that is no status counts as
    // notFound.
    EXPECT_THAT(states, testing::ElementsAre(Status::authorized, Status::notFound, Status::notFound));
}

TEST_F(Login, APlatformThatFailsLeavesTheGuestsWayOpen) {
    const std::pair<const char*, const char*> cases[] = {{"social.fail=init", "fbLogin_Btn"},
                                                         {"social.fail=login", "fbLogin_Btn"},
                                                         {"signin.fail=signin", "appleLogin_Btn"}};
    for (const auto& [setting, button] : cases) {
        Launch(fmt::format("--platform ios --set standin.{}", setting));
        // The failure must leave the title with no popup on top, otherwise the guest's login that
        // follows would be blocked.
        ASSERT_TRUE(Drive(fmt::format(
            "until TitleSceneUi\n click Start_Button\n click {}\n wait 1\n expect /ui [\"TitleSceneUi\"]",
            button)));
        EXPECT_TRUE(LogIn("guest")) << setting;
    }
}

TEST_F(Login, UploadsTheLocalSaveUntilTheServerHasIt) {
    Launch();
    // Level 2 has a star but no score, and level 3 is the max_level. The upload therefore lists
    // levels 1 and 2, with a score of 0 for the second, and leaves out the 3star entry.
    const std::map<std::string, int> save{{"b_saved", 1}, {"max_level", 3}, {"coinCnt", 4321}, {"gemCnt", 87},
                                          {"1star", 3},   {"1score", 9000}, {"2star", 1},      {"3star", 2}};
    for (const auto& [key, value] : save) Preferences().SetInt(key, value);
    // The refusal holds for one upload, so the save has to remain marked for another try at the
    // next login.
    AnswerOnce("make_device_data", R"({"return_code":9})");
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(log.Count(R"(SyncData : {"coin":4321,"credit":87,"history":[{"level":1,"score":9000,"star":3},)"
                        R"({"level":2,"score":0,"star":1}]})"),
              1);

    Launch();
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(DumpJson(StateAt("/player")), R"({"level":3,"coin":4321,"gem":87})");
    // The 3 stars of level 1 and the 1 of level 2 make 4; the 2 stars kept for level 3 do not
    // count.
    EXPECT_EQ(Data().GetLevelZoneStar(0), 4);

    Launch();
    ASSERT_TRUE(LogIn("guest"));
    // An accepted upload is not repeated. The count covers the requests since the last Launch, as
    // earlier runs did send some.
    EXPECT_EQ(RequestsTo("make_device_data"), 0U);
}

TEST_F(Login, TheReportedIdentityFollowsTheLoginAndNoSecretReachesTheLog) {
    Launch("--platform ios");
    QV::GlacetUserInformation identity;
    EXPECT_EQ(identity.UserId(), Device::UniqueIdentifier());
    // The id is derived from the login, so setting it is refused with an exception.
    EXPECT_THROW(identity.SetUserId("other"), std::logic_error);

    ASSERT_TRUE(LogIn("apple"));
    EXPECT_EQ(identity.UserId(), AppleLoginMgr::Instance()->UserID());
    CoreServices::Auth()->Try_FB_Login();
    ASSERT_TRUE(
        Drive("click Continue_Button\n until TitleSceneUi\n click Start_Button\n until LobbySceneUi"));
    EXPECT_EQ(identity.UserId(), FacebookManager::Instance()->UserId());
    // PUserId stays with the device whichever account is logged in.
    EXPECT_EQ(identity.PUserId(), Device::UniqueIdentifier());

    Inject<ReceiptOutbox>().Buy("qv_130_jewel_shop_package",
                                std::to_string(Data().ShopPackageDatas.at(0).Pid), true);
    ASSERT_TRUE(Drive("click Buy_Button\n wait 1\n expect /player/gem 180"));

    // The tokens and the receipt are collected before the next Launch replaces the app that holds
    // them.
    std::vector<std::string> secrets{AppleLoginMgr::Instance()->AccessToken(),
                                     FacebookManager::Instance()->AccessToken(),
                                     JsonString(PacketTo("buy_jewel"), "receipt"), "stand-in-push-token"};

    // The other platform proves a purchase by its signature.
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi\n click Start_Button\n until LobbySceneUi"));
    Inject<ReceiptOutbox>().Buy("qv_130_jewel_shop_package",
                                std::to_string(Data().ShopPackageDatas.at(0).Pid), true);
    // The purchase adds 130 gems to the 180 of the first run, which shows that the same account is
    // in use.
    ASSERT_TRUE(Drive("click Buy_Button\n wait 1\n expect /player/gem 310"));
    secrets.push_back(JsonString(PacketTo("buy_jewel"), "signature"));
    secrets.push_back(FacebookManager::Instance()->AccessToken());

    for (const std::string& secret : secrets) {
        // A very short value could turn up in the log by chance and would make the search below
        // meaningless.
        ASSERT_GT(secret.size(), 8U);
        // Sixteen characters from the middle are searched for, so a secret logged with its start
        // or end cut off is found as well. Of 40 characters, those from index 20 to 35 are taken.
        EXPECT_FALSE(log.Contains(secret.substr(secret.size() / 2, 16))) << secret;
    }
}

}  // namespace
}  // namespace glacet
