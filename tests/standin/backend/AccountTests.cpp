#include <sys/wait.h>
#include <unistd.h>

#include "standin/backend/BackendTest.h"

namespace glacet::standin {
namespace {

using BackendAccounts = BackendTest;

TEST_F(BackendAccounts, ANewGuestArrivesInTheWireShapes) {
    EXPECT_EQ(Code("ma_get_user_data.php"), 2);
    EXPECT_EQ(LogIn()["new"], 1);
    EXPECT_EQ(LogIn()["before_provider"], "DEVICE");

    Json data = UserData();
    EXPECT_EQ(data["max_level"], "20");
    EXPECT_EQ(data["member"]["coin"], "3000");
    EXPECT_EQ(data["member"]["credit"], "50");
    EXPECT_EQ(data["member"]["wdate"], "2027-01-15T08:00:00+00:00");
    EXPECT_EQ(data["ingame_history"]["2"]["left_count"], "3");
    for (const char* key :
         {"game_history", "tbox_open_history", "key_sender", "friends", "rank", "message"}) {
        // Empty maps and empty lists both go out as [], which is why the client rewrites empty
        // lists before it reads a reply.
        EXPECT_EQ(data[key], Json::array()) << key;
    }
    for (const Json& rule : {data["interstitial"][0], data["ad_mrec"], data["ad_bottom"]}) {
        EXPECT_EQ(rule["user_level"], 11);
    }
}

TEST_F(BackendAccounts, TheTitleGetsThePublicTablesAndTheUpdateMode) {
    Json tables =
        Data("ma_get_game_data.php", {{"data_name", {"game", "starkey", "jewel_price", "../x", 7}}});
    EXPECT_EQ(tables.size(), 2);
    EXPECT_EQ(tables["game"].size(), kLastLevel);

    for (const auto& [word, update] : {std::pair{"none", 0}, {"forced", 1}, {"optional", 2}}) {
        ASSERT_EQ(options.Set("update", word), std::nullopt);
        // The update mode is taken up when the server starts, so the option is set first.
        Restart();
        EXPECT_EQ(Data("ma_get_version.php")["update"], update);
    }
}

TEST_F(BackendAccounts, AFacebookTokenHoldsAcrossRestartsUntilItIsRevoked) {
    LogIn(Provider::Facebook);
    Restart();
    EXPECT_EQ(UserData()["member"]["fb_credit"], "50");

    const std::string appleToken = server->SignIn(Provider::Apple).token;
    // An empty token, a real token from the wrong provider, and the right token with another
    // identifier: none of them may log in or read data.
    for (const Json& forged : {Json{{"access_token", ""}}, Json{{"access_token", appleToken}},
                               Json{{"identifier", "10150000000001"}}}) {
        EXPECT_EQ(Code("ma_get_user_auth.php", forged), 1004) << forged;
        EXPECT_EQ(Code("ma_get_user_data.php", forged), 2) << forged;
    }
    server->RevokeTokens();
    EXPECT_EQ(Code("ma_get_user_data.php"), 2);
    // Revoking ends the token and not the account, so a fresh login finds the old one.
    EXPECT_EQ(LogIn(Provider::Facebook)["new"], 0);
}

TEST_F(BackendAccounts, AnAppleLoginWithoutATokenHoldsOnlyOnADeviceThatShowedOne) {
    LogIn(Provider::Apple);
    Restart();
    EXPECT_EQ(Code("ma_get_user_auth.php"), 0);
    EXPECT_EQ(Code("ma_get_user_auth.php", {{"device_id", "stolen"}}), 1004);
    EXPECT_EQ(Code("ma_get_user_data.php", {{"device_id", "stolen"}}), 2);
}

TEST_F(BackendAccounts, ALegacySaveIsTakenOnce) {
    LogIn();
    Json save = {{"coin", 1234}, {"credit", 7}};
    for (int level = 1; level <= 16; ++level) save["history"].push_back({{"level", level}, {"star", 9}});
    save["history"].push_back({{"level", 9999}, {"star", 3}});
    Data("make_device_data.php", save);

    Json data = UserData();
    EXPECT_EQ(data["member"]["game_level"], "17");
    // A level counts for three stars at most, so sixteen levels with 9 give 16 x 3 = 48. Level
    // 9999 lies beyond the last one and adds nothing, and the next level to play is 17.
    EXPECT_EQ(data["member"]["star_point"], "48");
    EXPECT_EQ(Coins(), 1234);
    EXPECT_EQ(Code("ma_game_start.php", {{"gid", "17"}}), 0);
    EXPECT_EQ(Code("make_device_data.php", save), 2001);
}

TEST_F(BackendAccounts, ADeletionIsPendingCanBeCancelledAndRunsOut) {
    const Json check = {{"withdraw_mode", "chk"}, {"chk_provider", "DEVICE"}, {"chk_identifier", "phone"}};
    Json request = {{"withdraw_mode", "set"}, {"guest_identifier", "phone"}};
    EXPECT_EQ(Data("ma_set_withdraw.php", check)["withdraw_btn"], 1);
    LogIn();
    Win(1, 1000);

    Data("ma_set_withdraw.php", request);
    now += kDay;
    Json pending = Post("ma_set_withdraw.php", check).Parsed();
    EXPECT_EQ(pending["return_code"], 3001);
    // One of the twelve days has passed, so eleven remain. Until the deletion is cancelled or runs
    // out, a game cannot be started.
    EXPECT_EQ(pending["return_data"]["remain_sec"], 11 * kDay);
    EXPECT_EQ(Code("ma_game_start.php", {{"gid", "1"}}), 3001);

    Data("ma_set_withdraw.php", {{"withdraw_mode", "rmv"}, {"guest_identifier", "phone"}});
    // Twenty days exceed the term of twelve, so the progress would be gone if the cancelled
    // deletion still ran.
    now += 20 * kDay;
    EXPECT_EQ(UserData()["member"]["game_level"], "2");

    Data("ma_set_withdraw.php", request);
    now += 12 * kDay;
    EXPECT_EQ(Code("ma_set_withdraw.php", check), 0);
    EXPECT_EQ(LogIn()["new"], 1);
    EXPECT_EQ(UserData()["game_history"], Json::array());
}

TEST_F(BackendAccounts, NobodyDeletesAnotherPlayersAccount) {
    const std::string theirs = LogIn(Provider::Facebook)["user_id"];
    LogIn();
    // The guest's own identifier is right, but the foreign one spoils the whole request, and not
    // even the guest's account is marked.
    EXPECT_EQ(
        Code("ma_set_withdraw.php",
             {{"withdraw_mode", "set"}, {"guest_identifier", "phone"}, {"facebook_identifier", theirs}}),
        2);
    EXPECT_FALSE(server->CurrentAccount().value().pendingDeletion);
}

TEST_F(BackendAccounts, WhatWasConfirmedSurvivesAKill) {
    // The database has to be closed before the fork, because an SQLite connection must not be
    // carried into a child process.
    server.reset();
    const pid_t child = fork();
    if (child == 0) {
        Restart();
        LogIn();
        Win(1, 3000);
        // SIGKILL cannot be caught, so no destructor runs and nothing is written on the way out.
        // It also keeps the child from going on with the remaining tests.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    Restart();
    // 3000 coins for a new guest and 70 for the win.
    EXPECT_EQ(UserData()["member"]["coin"], "3070");
}

TEST_F(BackendAccounts, ADamagedDatabaseIsSetAside) {
    server.reset();
    // The file is not a database at all. It is moved aside and not deleted, and the server starts
    // with an empty one, where the guest is new.
    folder.Write("save/backend.sqlite", std::string(5000, 'x'));
    Restart();
    EXPECT_EQ(LogIn()["new"], 1);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save/backend.sqlite.damaged"));
}

}  // namespace
}  // namespace glacet::standin
