#include "ads/AdsTest.h"
#include "ads/AdvertisementEvents.h"
#include "ads/offers/AdSettings.h"
#include "framework/app/GameEventManager.h"
#include "platform/net/HttpClient.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using enum AdsEventType;
using OmbrixAds::Data::AdTimerData;

class OffersTest : public AdsTest {
protected:
    // The fault replaces the body of one loadInfo reply, so later requests get the normal
    // catalogue again. The callback writes to a local, so it has to run within the 0.1 seconds,
    // and it must run even when the body can't be parsed.
    void ReadCatalogue(std::string body) {
        Backend().AddFault(
            {.path = "loadInfo", .kind = standin::Fault::Kind::Body, .times = 1, .body = std::move(body)});
        bool isDone = false;
        Catalogue().RequestAdsInfo({this, [&] { isDone = true; }});
        RunFor(0.1);
        EXPECT_TRUE(isDone);
    }

    // Returns an empty optional if no reply came within the wait, so comparing the result with
    // false demands a real refusal and not just silence. The scope is declared after result and
    // ends before it, which ties the callback's lifetime to this call.
    std::optional<bool> Claim(OmbrixAds::AdsId offer, double wait = 0.2) {
        std::optional<bool> result;
        Scope waiting;
        Catalogue().RequestAdsReward(
            offer, {waiting, [&](bool isAccepted, int, const auto&) { result = isAccepted; }});
        RunFor(wait);
        return result;
    }
};

// Checks the exact text sent for a guest. The claim hands the offer's item back in the shape it
// was read: a null reward stays null and keeps its place, and absent conditions and info become
// null. Absent numbers differ by level: item_id is 0 in a reward but null inside its content,
// while an absent quantity in the content becomes 0.
TEST_F(OffersTest, AGuestAsksByMemberIdAndHandsTheItemBackWithItsNulls) {
    LogIn();
    const std::string uid = DataMgr::Instance()->User.Mid;
    const standin::Request request = Backend().Journal("loadInfo").at(0);
    EXPECT_EQ(request.query, "uid=" + uid + "&game=qv&server_type=live&user_type=guest&platform=mobile");
    EXPECT_EQ(request.Header("content-type"), "application/json");

    // Offer 4 is GEM_STORE, so this replaces the very offer claimed below.
    ReadCatalogue(
        R"({"res":{"monetization":{"items":{"4":{"rewards":[null,{"quantity":2,"content":[{}]}]}}}}})");
    Claim(GEM_STORE);
    EXPECT_EQ(
        Backend().Journal("requestAdReward").at(0).body,
        R"({"context":{"uid":")" + uid +
            R"(","game":"qv","platform":"mobile","server_type":"live","user_type":"guest"},)"
            R"("req":{"conditions":null,"info":null,"rewards":[null,{"item_id":0,"item_type":null,"quantity":2,)"
            R"("content":[{"item_id":null,"item_type":null,"quantity":0}],"reward_key":null}]}})");
}

// A Facebook login changes both the id and the user_type of the request. The latest loadInfo is
// read, as it is the one made for this login.
TEST_F(OffersTest, AFacebookPlayerAsksAndClaimsByFacebookId) {
    LogIn("", "facebook");
    const standin::Request request = Backend().Journal("loadInfo").back();
    EXPECT_EQ(request.Field("uid"), FacebookManager::Instance()->UserId());
    EXPECT_EQ(request.Field("user_type"), "fb");
    EXPECT_EQ(Claim(GEM_STORE), true);
}

// One entry for each way to be unusable: a key that isn't a number, a null, no info, inactive, and
// an unknown type. None of them may stop offer 24 from being read. Its null reward is skipped, so
// the reward data is the first real one, 5, and the count is 5 + 2 = 7.
TEST_F(OffersTest, OddEntriesAreSkippedAndTheRestStillCounts) {
    LogIn();
    ReadCatalogue(R"({"res":{"monetization":{"items":{
        "x":  {"info":{"active":true,"type_2_3_0":"reward"}},
        "20": null,
        "21": {"conditions":{"time_total":60}},
        "22": {"info":{"active":false,"type_2_3_0":"reward"}},
        "23": {"info":{"active":true,"type_2_3_0":"native"}},
        "24": {"info":{"active":true,"type_2_3_0":"reward"},"rewards":[null,{"quantity":5},{"quantity":2}]}}}}})");

    EXPECT_TRUE(log.Contains("AdsDataMgr / Update_AdsObjPool / Failed to parse, Key: x"));
    EXPECT_TRUE(log.Contains("AdsDataMgr / Update_AdsObjPool / Not Found Ads Type: native"));
    for (const int id : {20, 21, 22, 23}) EXPECT_EQ(Catalogue().GetAdsType(id), AdType::None) << id;
    // Offer 21 has a time condition, but an entry without info is skipped whole, so no timer is
    // made for it.
    EXPECT_EQ(Catalogue().GetTimeData(21), nullptr);
    EXPECT_EQ(Catalogue().GetAdsType(24), AdType::Reward);
    EXPECT_EQ(Catalogue().GetTimeData(24), nullptr);
    EXPECT_EQ(Catalogue().GetAdsRewardData(24).value().Quantity, 5);
    EXPECT_EQ(Catalogue().GetAdsRewardCnt(24), 7);

    EXPECT_EQ(Catalogue().GetAdsType(GEM_STORE), AdType::Reward) << "an offer that has gone keeps its format";
    // The format is remembered but the item is gone, so the claim is refused before a request
    // leaves the game. The empty journal proves that.
    EXPECT_EQ(Claim(GEM_STORE), false);
    EXPECT_TRUE(log.Contains("AdRewardRequest / Context(Ok, Item(Null)"));
    EXPECT_TRUE(Backend().Journal("requestAdReward").empty());
}

// Null, text that isn't JSON, and a res of the wrong kind each count as a failed request and leave
// the earlier 400 coins in place. An empty object is a valid catalogue with no offers, so it does
// replace the last one and the count drops to 0.
TEST_F(OffersTest, AReplyThatIsNoCatalogueLeavesTheLastOne) {
    LogIn();
    int announcements = 0;
    // Registered after LogIn, so it counts the later reads, and none of them may announce the data
    // again.
    Inject<IGameEventManager>().RegisterEvent<AdvertisementDataInitializedEvent>(
        this, [&](const auto&) { ++announcements; });
    for (const char* body : {"null", "<html>", R"({"res":7})"}) ReadCatalogue(body);
    EXPECT_EQ(log.Count("AdsDataMgr / Request_AdsInfo / Failed to request"), 3);
    EXPECT_EQ(Catalogue().GetAdsRewardCnt(COIN_STORE), 400);

    ReadCatalogue("{}");
    EXPECT_EQ(Catalogue().GetAdsRewardCnt(COIN_STORE), 0);
    EXPECT_EQ(announcements, 0);
}

TEST_F(OffersTest, ClaimsUseUpChargesThatStayUsedAfterARestart) {
    LogIn();
    EXPECT_EQ(Claim(COIN_STORE), true);
    // A lost reply and a reply that never comes in time are both refusals, but are logged
    // differently. Replies are held for 60 seconds and the claim waits 35, so the refusal has to
    // come from the request's own timeout.
    AddFault("requestAdReward drop 1");
    EXPECT_EQ(Claim(COIN_STORE), false);
    EXPECT_TRUE(log.Contains("AdRewardRequest / Callback_Response / Error: "));
    EXPECT_TRUE(Catalogue().IsAdsAvailable(COIN_STORE));
    HttpClient::Current().HoldReplies("requestAdReward", 60);
    EXPECT_EQ(Claim(COIN_STORE, 35), false);
    EXPECT_TRUE(log.Contains("AdRewardRequest / Callback_Response / AdInfoRequest Timeout!"));
    EXPECT_FALSE(Catalogue().IsAdsAvailable(COIN_STORE));

    // Logging in again stands for a restart: the used charges must be read back, and the other
    // offer, LIFE_STORE, keeps its 4. Skipping 14,400 seconds, or four hours, makes COIN_STORE
    // available again.
    LogIn();
    EXPECT_FALSE(Catalogue().IsAdsAvailable(COIN_STORE));
    EXPECT_EQ(Catalogue().GetTimeData(LIFE_STORE)->AbleCurCnt(), 4);
    LogIn("--set clock.skip_seconds=14400");
    EXPECT_TRUE(Catalogue().IsAdsAvailable(COIN_STORE));
}

TEST_F(OffersTest, InterstitialsBeginAtLevelElevenUnlessTheLimitsAreLifted) {
    LogIn();
    // Puts a fresh Member in place of the player's data, so nothing but the level differs from the
    // defaults.
    const auto isEnabledAt = [](int level) {
        Member player;
        player.GameLevel = level;
        DataMgr::Instance()->User.SetInfo(player);
        return Catalogue().IsEnableInterstitialAd();
    };
    EXPECT_FALSE(isEnabledAt(10));
    EXPECT_TRUE(isEnabledAt(11));
    *OmbrixAds::AdSettings::IsUnlimitAdsLv = true;
    EXPECT_TRUE(isEnabledAt(1));
}

using AdTimerDataTest = RuntimeTest;

// Four uses of a timer with 3 charges leave it at zero and not in debt, or the first check would
// not find 1. UpdateTimer at 299 seconds neither gives a charge early nor starts the 300 seconds
// over, since charges come back at 301.
TEST_F(AdTimerDataTest, AfterThePeriodEachCheckGivesOneChargeBack) {
    AdTimerData timer(3, 300, 600, 3);
    for (int use = 0; use < 4; ++use) timer.Used();
    RunFor(299);
    timer.UpdateTimer(0, 600);
    EXPECT_FALSE(timer.IsAvailable());

    RunFor(2);
    // The check itself changes the timer. Each pass gains one charge, 1, 2, 3, and the fourth
    // stays at the limit of 3, so calling IsAvailable an extra time here would shift the counts.
    for (const int charges : {1, 2, 3, 3}) {
        EXPECT_TRUE(timer.IsAvailable());
        EXPECT_EQ(timer.AbleCurCnt(), charges);
    }
    // GetCurAbleCnt is a different count from AbleCurCnt, despite the names: it is 0 where the
    // other is 3.
    EXPECT_EQ(timer.GetCurAbleCnt(), 0);
}

// Both requests are sent before either reply arrives, and each callback must get the result of its
// own offer: 4 is accepted and 8 refused. The order of the replies isn't part of the rule, so the
// match is unordered.
TEST_F(OffersTest, ClaimsThatOverlapEachAnswerTheirOwnCaller) {
    LogIn();
    std::vector<std::pair<int, bool>> answers;
    for (const AdsEventType offer : {GEM_STORE, OPTION_LOBBY}) {
        // The offer is captured by value because the loop variable is gone by the time the reply
        // comes; answers outlives the wait and can be captured by reference.
        Catalogue().RequestAdsReward(offer, {this, [&answers, offer](bool isAccepted, int, const auto&) {
                                                 answers.emplace_back(static_cast<int>(offer), isAccepted);
                                             }});
    }
    RunFor(0.5);
    EXPECT_THAT(answers, testing::UnorderedElementsAre(std::pair{4, true}, std::pair{8, false}));
}

}  // namespace
}  // namespace glacet
