/*
 * Checks what a Facebook player shares with friends: the Graph answers, rankings, messages, gate
 * keys and the friend bonus. The Graph helpers send the access token that LogIn left in the
 * envelope, while the game scripts go through the fixture's Post. Reading the user data is not
 * neutral, since some messages are handed over once and then vanish. The order and number of
 * MessageTypes calls is therefore part of the test.
 */
#include <set>

#include "standin/backend/BackendTest.h"

namespace glacet::standin {
namespace {

class BackendSocial : public BackendTest {
protected:
    BackendSocial() { LogIn(Provider::Facebook); }

    // The token is appended directly, so a query has to end in "?" or "&".
    Answer Graph(const std::string& query, const std::string& token) const {
        return Get(server->Urls().at("graph_url") + query + "access_token=" + token);
    }
    Json Graph(const std::string& query) const { return Graph(query, envelope["access_token"]).Parsed(); }

    std::multiset<std::string> MessageTypes() const {
        std::multiset<std::string> types;
        // The reply needs a name of its own: looping straight over a member of the temporary would
        // leave the loop with a destroyed object before C++23.
        const Json data = UserData();
        for (const Json& message : data["message"]) types.insert(message["type"].get<std::string>());
        return types;
    }

    const std::string anna = "10150000000001";
    const std::string alexander = "10150000000002";
};

TEST_F(BackendSocial, TheGraphKnowsTheFriendsThatTheGameServerDoes) {
    server->Configure([](BackendOptions& changed) { changed.friendCount = 1000; });
    Json friends = Graph("/me/friends?fields=id,name,first_name,picture&offset=0&limit=1000&")["data"];
    Json members = UserData()["friends"];
    ASSERT_EQ(friends.size(), 1000);
    // The game server's list has one entry more than the Graph's.
    EXPECT_EQ(members.size(), 1001);
    for (const Json& person : friends) {
        // ASSERT stops at the first mismatch instead of reporting up to a thousand.
        ASSERT_EQ(members[person["id"].get<std::string>()]["fb_fname"], person["first_name"]);
    }
    // A name outside ASCII must come through unharmed.
    EXPECT_EQ(friends[2]["name"], "김서윤");

    for (int index = 0; index < 7; ++index) {
        const std::string id = friends[index]["id"];
        const std::string url = Graph("/" + id + "/picture?redirect=false&")["data"]["url"];
        EXPECT_TRUE(Get(url).body.starts_with("\x89PNG")) << url;
        // With redirect=false the Graph answers with JSON naming the picture's URL; without it the
        // picture itself comes back. Both ways must give the same bytes.
        EXPECT_EQ(Graph("/v8.0/" + id + "/picture?width=50&height=50&", "").body, Get(url).body);
    }
}

TEST_F(BackendSocial, TheGraphGoesByTheToken) {
    EXPECT_EQ(Graph("/me/permissions?")["data"][1]["status"], "granted");
    // This sign-in declines the permission, so its token gets an empty friend list and not an
    // error. An unknown token gets error 190.
    const std::string shy = server->SignIn(Provider::Facebook, false).token;
    EXPECT_EQ(Graph("/me/permissions?", shy).Parsed()["data"][1]["status"], "declined");
    EXPECT_TRUE(Graph("/me/friends?", shy).Parsed()["data"].empty());
    EXPECT_EQ(Graph("/me?", "forged").Parsed()["error"]["code"], 190);
}

TEST_F(BackendSocial, ARankingHoldsThoseWhoWonTheLevel) {
    Win(1, 2500);
    Json ranks = UserData()["rank"];
    // The player's own win is among the eight; fewer have won level 20.
    EXPECT_EQ(ranks["1"].size(), 8);
    EXPECT_EQ(ranks["1"][envelope["identifier"].get<std::string>()]["best_score"], "2500");
    EXPECT_EQ(ranks["20"].size(), 3);
}

// The client answers no gift, so a gift is credited as it is sent, and told of at every login.
// A gift of coins and a life sent back ask nothing of the player, and are delivered once; the rest stay
// until they are answered.
TEST_F(BackendSocial, GiftsAreCreditedOnceAndOnlyMessagesThatAwaitAnAnswerStay) {
    using Types = std::multiset<std::string>;
    const Types awaiting = {"key_request", "key_request", "request", "request", "normal"};
    Types all = awaiting;
    all.insert({"coin", "response"});
    // The starting 3000 and a gift of 100, credited before the messages are first read. Reading
    // them twice must not pay again.
    EXPECT_EQ(Coins(), 3100);
    EXPECT_EQ(MessageTypes(), all);
    EXPECT_EQ(MessageTypes(), awaiting);
    EXPECT_EQ(Coins(), 3100);

    // A cancelled request names nobody, so it is refused and changes no message.
    EXPECT_NE(
        Code("m_send_gift.php", {{"sendtype", "request"}, {"recvURL", Backend::CancelledAppRequestResult()}}),
        0);
    EXPECT_EQ(MessageTypes(), awaiting);

    // Alexander asked for a life and so gets one; Anna did not, and so is asked.
    Data("m_send_gift.php",
         {{"sendtype", "request"}, {"recvURL", Backend::AppRequestResult({alexander, anna})}});
    Data("m_key_send2.php", {{"serialized", anna + "=3&10150000000004=2"}});
    // Both key requests and Alexander's request are answered and gone. The new response shows up
    // in one reading and is missing from the next.
    EXPECT_EQ(MessageTypes(), (Types{"request", "normal", "response"}));
    EXPECT_EQ(MessageTypes(), (Types{"request", "normal"}));
}

TEST_F(BackendSocial, EachFriendSendsOneKeyForTheGateAtHand) {
    server->SetProgress({.level = 16});
    const Json request = {{"tid", "3"},
                          {"recvURL", Backend::AppRequestResult({anna, alexander, "stranger"})}};
    Data("m_key_request.php", request);
    // Asking again must not bring a second key from the same friend, and the stranger sends none.
    Data("m_key_request.php", request);
    EXPECT_EQ(UserData()["key_sender"]["1"], Json::array({anna, alexander}));
}

TEST_F(BackendSocial, AFriendBonusComesEveryThirtyHours) {
    const auto collect = [this] {
        return Post("m_xml_collect_friend_bonus.php", {{"target_uid", anna}}).body;
    };
    // These replies are XML, so the test searches the text.
    EXPECT_NE(collect().find(R"(<GLACET error="0" collect_reward="46"/>)"), std::string::npos);
    // Thirty hours are 108,000 seconds, so this is one second short and pays 0. The coins stay at
    // 3000 + 100 + 46.
    now += 107'999;
    EXPECT_NE(collect().find(R"(collect_reward="0")"), std::string::npos);
    EXPECT_EQ(Coins(), 3146);
    EXPECT_EQ(UserData()["friends"][anna]["waiting"], "1");
    ++now;
    EXPECT_NE(collect().find(R"(collect_reward="46")"), std::string::npos);
}

}  // namespace
}  // namespace glacet::standin
