#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "support/JourneyTest.h"
#include "support/RawServer.h"

namespace glacet {
namespace {

// Returns the members of a JSON object without the braces around them, because AnswerTersely puts
// them inside return_data. The tables come from the game's own assets, and value() throws if a
// file can't be read.
std::string CatalogueTables() {
    const auto read = [](const std::string& file) {
        return Files::ReadText(DefaultAssetsDir() / file).value();
    };
    std::string tables = R"("game":)" + read("levels/game.json");
    for (const char* table : {"ball", "item", "in_game_item", "treasure_box", "package_price"}) {
        tables += fmt::format(R"(,"{}":{})", table, read(fmt::format("data/catalogue/{}.json", table)));
    }
    return tables;
}

/// A game server that knows nothing of the stand-ins, and says as little as it can.
std::string AnswerTersely(const std::string& request) {
    // Numbers are sent as strings, and the gem count goes into credit and fb_credit alike. Doubled
    // braces are fmt's escape for single ones.
    const auto player = [](int gems) {
        return fmt::format(R"("member":{{"mid":"900","uid":"u900","game_level":"1","level_zone":"1",)"
                           R"("coin":"12","credit":"{0}","fb_credit":"{0}"}},"max_level":"5","message":[])",
                           gems);
    };
    // Just the request line is matched, so nothing in the headers or the body can select a reply.
    const std::string line = request.substr(0, request.find('\r'));
    std::string data;
    if (line.starts_with("POST /api/ma_get_game_data.php")) data = CatalogueTables();
    if (line.starts_with("POST /api/ma_get_user_data.php")) data = player(7);
    if (line.starts_with("POST /api/ma_buy_jewel.php")) data = player(507);
    // An unknown request still succeeds, with an empty return_data, so the game has to cope
    // without the data it would like.
    return RawServer::Reply(200, R"({"return_code":0,"return_data":{)" + data + "}}");
}

class OutsideServer : public JourneyTest {
protected:
    // The address is read from the running server, so the member must exist before the launch,
    // which the fixture guarantees.
    void LaunchOn(std::string_view platform) {
        Launch(fmt::format("--platform {} --set game_server={}", platform, server.Url("/api/")));
    }

    RawServer server{AnswerTersely};
};

// Each case pairs a platform and a login with text that the purchase request must carry. Gems
// start at 7 from the user data and reach 507 through the reply to the purchase, so the number
// shown is the server's.
TEST_F(OutsideServer, TakesTheStandInsLoginsAndReceipts) {
    const std::array<const char*, 3> cases[] = {{"ios", "apple", R"("iap_item")"},
                                                {"android", "guest", R"("signed_data")"},
                                                {"android", "facebook", R"("FACEBOOK")"}};
    for (const auto& [platform, login, sent] : cases) {
        LaunchOn(platform);
        ASSERT_TRUE(Drive(fmt::format(R"(# include: common/{}
                                         expect /player/gem 7
                                         click gem
                                         click buy_Button
                                         click Buy_Button
                                         expect /player/gem 507)",
                                      login)));
        EXPECT_THAT(server.Requests().back(), testing::HasSubstr(sent));
        EXPECT_THAT(Backend().Journal("/game/"), testing::IsEmpty());
    }
}

TEST_F(OutsideServer, ItsPlayersClaimAdRewardsFromTheStandIn) {
    LaunchOn("android");
    ASSERT_TRUE(Drive(R"(# include: common/guest
                         click gem
                         wait 2
                         click ad_Button
                         wait 6
                         click Close_Button
                         wait 1
                         expect /player/gem 9)"));
    EXPECT_EQ(Backend().Journal("requestAdReward").at(0).status, 200);
}

}  // namespace
}  // namespace glacet
