/*
 * Checks the backend as a set of HTTP servers: analytics, configuration, promotions, injected
 * faults and malformed input. Requests go through the fixture's client, whose status 0 stands for
 * no usable reply and whose whole flag tells a complete body from a cut one. Faults are set up
 * either by name for a number of requests or by percentages with a seed. The last test needs no
 * server and checks how options are read from text.
 */
#include <fmt/format.h>

#include "standin/backend/BackendTest.h"

namespace glacet::standin {
namespace {

using BackendServers = BackendTest;

TEST_F(BackendServers, AnalyticsAndConfigurationAnswerAtTheirUrls) {
    const auto put = [this](std::string_view key, std::string_view body) {
        return Http("PUT", server->Urls().at("analytics_url"), body, fmt::format("X-Api-Key: {}\r\n", key))
            .status;
    };
    EXPECT_EQ(put("wrong", R"({"ev_name":"a"})"), 403);
    EXPECT_EQ(put("events-key", "{"), 400);
    EXPECT_EQ(put("events-key", R"({"ev_name":"b"})"), 200);
    const auto journal = server->Journal("analytics");
    // Refused and malformed requests are journaled as well, in order of arrival, so the accepted
    // one is third.
    ASSERT_EQ(journal.size(), 3);
    EXPECT_EQ(journal[0].status, 403);
    // The header was sent as X-Api-Key and is looked up in lower case.
    EXPECT_EQ(journal[2].Header("x-api-key"), "events-key");
    EXPECT_EQ(journal[2].body, R"({"ev_name":"b"})");

    const Answer config = Form("POST", "/integration-backend/Api/CommonConfig.php",
                               "packet_param=%7B%22game_index%22%3A+%221%22%7D");
    // The code is text here, not a number, so the body is compared as it stands.
    EXPECT_EQ(config.body, R"({"return_code":"0","return_data":{"ATT_ENABLE":1}})");
}

TEST_F(BackendServers, PromotionsAlternateAndEveryUrlInThemAnswers) {
    const std::string base = server->Urls().at("cross_promotion_url");
    EXPECT_EQ(Get(base + "/session?key=other").status, 403);
    EXPECT_EQ(Get(base + "/session?key=promo-key").Parsed()["data"]["interstitial_placement_ratio"], 25);

    // The order matters: the first interstitial is an image and the second a video, while both
    // banners are images.
    for (const auto& [format, medium, magic] : {std::tuple{"interstitial", "image", "PNG"},
                                                {"interstitial", "video", "ftyp"},
                                                {"banner", "image", "PNG"},
                                                {"banner", "image", "PNG"}}) {
        Json ad = Get(base + "/request?key=promo-key&ad_type=" + format).Parsed()["data"][format];
        EXPECT_EQ(ad["resource_type"], medium);
        // A PNG has its name at offset 1 and an MP4 has "ftyp" at offset 4. When the word is
        // missing, find returns npos, which fails the comparison.
        EXPECT_LT(Get(ad["resource_url"].get<std::string>()).body.find(magic), 8);
        EXPECT_EQ(Get(ad["landing_destination"].get<std::string>()).status, 200);
        // The postback must also answer with a slash added to its end.
        EXPECT_EQ(Http("PUT", ad["impression_postback"].get<std::string>() + "/", "{}").status, 200);
        const Json record = {{"key", "promo-key"}, {"ad_id", ad["ad_id"].dump()}};
        EXPECT_EQ(Http("PUT", base + "/click", record.dump()).status, 200);
    }
}

// Without the form the same GET is a 400, so the server has to read a body that comes with a GET.
TEST_F(BackendServers, TheOlderListReadsItsFormFromTheBodyOfAGet) {
    EXPECT_EQ(Get("/mobile_xpromo/list.php").status, 400);
    Json app =
        Form("GET", "/mobile_xpromo/list.php", "from=QV&display=all&platform=ios&data=json").Parsed().at(0);
    for (const char* key : {"icon_url", "image_url"}) EXPECT_EQ(Get(app[key].get<std::string>()).status, 200);
    EXPECT_EQ(Form("GET", "/mobile_xpromo/log.php", "id=1&action=hit&action_source=").status, 200);
}

TEST_F(BackendServers, AFaultStrikesAsOftenAsItSaysAndOnlySomeLetTheRequestThrough) {
    LogIn();
    // The gems tell where the fault strikes. With "drop", "503" and "rubbish" the exchange never
    // takes place; with "cut" and "lose" it is carried out and charged 5 gems, and the reply is
    // what suffers.
    const struct {
        const char* word;
        int status;
        bool whole;
        int gemsSpent;
    } cases[] = {{"drop", 0, false, 0},
                 {"503", 503, true, 0},
                 {"rubbish", 200, true, 0},
                 {"cut", 200, false, 5},
                 {"lose", 0, false, 5}};
    Data("ma_game_start.php", {{"gid", "1"}});
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.word);
        // Set anew for each fault, because both the faulty request and the one after it may spend
        // gems.
        server->SetProgress({.gems = 50});
        ASSERT_EQ(server->AddFault(fmt::format("exchange {} 1", fault.word)), std::nullopt);
        // A request of another kind in between must neither be hit nor use up the fault.
        UserData();
        const Answer answer = Post("ma_exchange_gem.php", {{"calltype", "refill"}});
        EXPECT_EQ(answer.status, fault.status);
        EXPECT_EQ(answer.whole, fault.whole);
        // In none of the cases may the client receive a body that parses, not even with status
        // 200.
        EXPECT_FALSE(Json::accept(answer.body));
        EXPECT_EQ(Gems(), 50 - fault.gemsSpent);
        // The fault was ordered for one request, so the next goes through.
        EXPECT_EQ(Code("ma_exchange_gem.php", {{"calltype", "refill"}}), 0);
    }
    // The change applies to the running server, with no restart.
    server->Configure([](BackendOptions& changed) { changed.outage = true; });
    EXPECT_EQ(Get("/media/icon.png").status, 0);
}

TEST_F(BackendServers, RandomFaultsFollowTheSeed) {
    options.dropPercent = options.garblePercent = 25;
    // The reference reply comes from the server started before the percentages were set; run
    // starts the ones that use them.
    const std::string sound = Post("ma_get_version.php").body;
    const auto run = [&](std::uint64_t seed) {
        options.seed = seed;
        Restart();
        std::string outcomes;
        for (int request = 0; request < 100; ++request) {
            const Answer answer = Post("ma_get_version.php");
            // "d" stands for a reply missing or cut, "." for one equal to the reference and "g"
            // for one that is complete but different.
            outcomes += !answer.whole ? 'd' : answer.body == sound ? '.' : 'g';
        }
        return outcomes;
    };
    const std::string first = run(1);
    EXPECT_EQ(run(1), first);
    EXPECT_NE(run(2), first);
    // At 25 percent, 100 requests give about 25 hits with a standard deviation of about 4.3, so 12
    // either way leaves ample room. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(std::ranges::count(first, 'd'), 25, 12);
    EXPECT_NEAR(std::ranges::count(first, 'g'), 25, 12);
}

TEST_F(BackendServers, HostileRequestsAreTurnedAway) {
    // A parser that recurses once per bracket could run out of stack on this; the server must
    // answer it with a refusal.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"b\":1}";
    EXPECT_EQ(Http("POST", "/requestAdReward", deep).status, 403);
    EXPECT_EQ(Http("POST", "/requestAdReward", std::string(1'000'000, 'x')).status, 0);
    // Sent as bare bytes, because Http would put a well-formed request line around it.
    EXPECT_NE(SendBytes("\x01\xff nonsense HTTP/9\r\n\r\n").status, 200);
    // The first two try to climb out of the media folder, one with plain slashes and one with
    // encoded ones.
    for (const char* path :
         {"/media/../levels/game.json", "/media/1-..%2fsave%2fbackend.sqlite", "/media/", "/"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
    // The uid decodes to a byte that is not valid UTF-8 and a zero byte, and the request is still
    // answered.
    EXPECT_EQ(Get("/loadInfo?game=qv&uid=%ff%00").status, 200);
    // The content type names no boundary, so the form can't be split; the script reports this with
    // return code 1.
    EXPECT_EQ(Http("POST", "/game/ma_get_version.php", "--\r\n", "Content-Type: multipart/form-data\r\n")
                  .Parsed()["return_code"],
              1);

    // The quote must be stored as plain data: the first login creates the account and the second
    // reads the same identifier back.
    envelope["identifier"] = envelope["device_id"] = "x'; DROP TABLE account; --";
    EXPECT_EQ(Data("ma_get_user_auth.php")["new"], 1);
    EXPECT_EQ(Data("ma_get_user_auth.php")["before_identifier"], envelope["identifier"]);
}

TEST_F(BackendServers, NoScriptFailsOnFieldsOfTheWrongKind) {
    LogIn(Provider::Facebook);
    const Json oddities =
        Json::parse(R"([null, -1, 1e99, "9223372036854775807", "", [[]], {"a": {}}, true])");
    for (const char* script :
         {"ma_get_game_data", "make_device_data", "ma_game_start", "ma_game_end", "ma_open_tbox",
          "ma_use_item", "ma_exchange_gem", "ma_buy_jewel", "m_key_send2", "m_send_gift", "m_key_request",
          "m_xml_publish_check", "m_xml_version_sync", "m_xml_refill_energy", "ma_get_member_data",
          "m_xml_collect_friend_bonus", "json_daily_spin", "ma_set_withdraw"}) {
        for (const Json& odd : oddities) {
            // These valid choices lead scripts into the branches that read the odd values; an
            // unknown kind could be refused before that.
            Json fields = {
                {"calltype", "gate"}, {"sendtype", "normal"}, {"withdraw_mode", "set"}, {"lid", "7"}};
            for (const char* key : {"data_name", "history", "coin", "gid", "score", "tid", "iid", "target_id",
                                    "target_count", "signed_data", "receipt", "serialized", "recvURL",
                                    "target_uid", "uid", "guest_identifier"}) {
                fields[key] = odd;
            }
            // Refusing the request is fine as long as it is done in a normal reply. The 18 scripts
            // and 8 values make 144 requests.
            EXPECT_EQ(Post(fmt::format("{}.php", script), fields).status, 200) << script << " " << odd;
        }
    }
    // With a friend's gift of 100.
    EXPECT_EQ(Coins(), 3100);
    // No odd value may have bought or earned gems.
    EXPECT_EQ(Gems(), 50);
}

TEST(BackendOptions, TextThatMeansNothingIsReportedAndChangesNothing) {
    // Set returns nothing when it accepts a value and a complaint otherwise. The largest friend
    // count is 1000, so 1001 is refused, as are trailing letters and unknown keys.
    BackendOptions options;
    EXPECT_EQ(options.Set("friend_count", "1000"), std::nullopt);
    EXPECT_EQ(options.Set("deletion_button", "0"), std::nullopt);
    for (const auto& [key, value] : {std::pair{"friend_count", "1001"},
                                     {"friend_count", "7x"},
                                     {"deletion_button", "yes"},
                                     {"update", "soon"},
                                     {"colour", "1"}}) {
        EXPECT_NE(options.Set(key, value), std::nullopt) << key;
    }
    // The values accepted earlier must survive the refusals that came after them.
    EXPECT_EQ(options.friendCount, 1000);
    EXPECT_FALSE(options.deletionButton);
}

}  // namespace
}  // namespace glacet::standin
