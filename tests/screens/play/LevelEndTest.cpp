// The less travelled ways out of a level.
#include <gmock/gmock.h>

#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/result/InGameResult_Popup.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/ResultOutbox.h"
#include "server/protocol/Packets.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

// Both helpers expect a level already in play and stop with the LevelFail popup open, so each test
// chooses how to leave it. They return the script's outcome, which lets the caller stop its own
// test.
class LevelEndTest : public LevelJourneyTest {
protected:
    static testing::AssertionResult QuitLevel() {
        return Drive("click setting_Button\nclick Quit_Button\nuntil LevelFail");
    }
    // Spends the moves and declines the offer, so the level must run out of moves before its goal
    // is met.
    static testing::AssertionResult LoseLevel() {
        return Drive("play\nuntil InGameContinue\nclick Close_Button\nuntil LevelFail");
    }
};

// Twenty moves less one leave 19 when the offer opens, so it can't have come from running out.
// Buying adds five, 19 + 5 = 24, and the next move makes 23. The level screen then stands alone:
// the whale doesn't bring the offer twice.
TEST_F(LevelEndTest, AWhaleThatRunsOutBringsTheOfferThoughMovesAreLeft) {
    // Walled in, so that no match can reach it.
    LaunchAt(3, {.changes = R"({"bomb_turn": "1"})",
                 .lastRows = {"rK # . . . . . ."},
                 .otherRows = "# # . . . . . ."});
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(play 1
                         until InGameContinue
                         expect /board/moves 19
                         click Button-Buy
                         until ready
                         play 1
                         expect /ui ["PlaySceneUi"]
                         expect /board/moves 23)"));
}

// The last row leaves two separate groups of three, r g r and g r g. Neither holds three gems of
// one colour, so no swap can make a match.
TEST_F(LevelEndTest, ABoardWithoutAMoveFailsWithoutAnOffer) {
    LaunchAt(3, {.lastRows = {"r g r # g r g #"}, .otherRows = "# # # # # # # #"});
    ASSERT_TRUE(OpenLevelStart());
    ASSERT_TRUE(
        Drive("click Play_Button\nuntil LevelFail\nwait 2\nclick Close_Button\nuntil LobbySceneUi 1"));
    EXPECT_THAT(Sent("ma_game_end", "result"), ElementsAre("fail"));
}

// Each purchase adds 130 gems: 50 at the start, 180 after the clear popup, 310 after the fail
// popup. The script goes on into level 4 in between because the fail popup needs a level to quit.
TEST_F(LevelEndTest, TheClearAndTheFailPopupSellThePackage) {
    constexpr int kHammer = 2;
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive(R"(play
                         until LevelClear
                         click IAPBuy_Button
                         click Buy_Button
                         expect /player/gem 180
                         click Next_Button
                         click Play_Button
                         until ready)"));
    ASSERT_TRUE(QuitLevel());
    ASSERT_TRUE(Drive("click IAPBuy_Button\nclick Buy_Button\nexpect /player/gem 310"));
    EXPECT_THAT(Sent("ma_buy_jewel", "pid"), ElementsAre("1", "1"));
    EXPECT_EQ(CoreServices::Data()->GetInGameItemCnt(kHammer), 9);
}

// The fault answers the report instead of dropping it, and does so once. A second report would be
// accepted and make the level 4, so the expected level 3 also shows that a refusal is final.
TEST_F(LevelEndTest, AResultThatIsRefusedIsToldAndLeadsToTheMap) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    Backend().AddFault({.path = "ma_game_end",
                        .kind = standin::Fault::Kind::Body,
                        .times = 1,
                        .body = R"({"return_code":7})"});
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(play
                         until Message
                         # shows: did not take the result of level 3
                         key Escape
                         until LobbySceneUi 1
                         expect /ui ["LobbySceneUi"]
                         expect /player/level 3)"));
    // The stored copy must go too, or it could be sent again ahead of a later request.
    EXPECT_FALSE(Preferences().Has("GameEnd_Unanswered_" + CoreServices::Data()->User.Mid));
}

// The three drops meet three attempts: as the popup closes, on the way to the map, and ahead of
// the start of level 3. The fourth, ahead of the version check, gets through and brings level 4.
TEST_F(LevelEndTest, AResultThatWaitsGoesAheadOfTheNextRequestWhichFailsWithIt) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_EQ(Backend().AddFault("ma_game_end drop 3"), std::nullopt);
    ASSERT_TRUE(StartLevel());
    // The result is tried once more on the way to the map.
    ASSERT_TRUE(Drive(R"(play
                         until Message
                         click No_Button
                         until LobbySceneUi
                         expect /ui ["LobbySceneUi"]
                         expect /player/level 3)"));

    ASSERT_TRUE(Drive(R"(click Level_3
                         until LevelStart
                         click Play_Button
                         until Message
                         # shows: Connection Failed
                         key Escape
                         key Escape
                         until LobbySceneUi
                         expect /player/level 3)"));
    // This one start is that of the level just won. The later press of Play fails before its own
    // request leaves.
    EXPECT_EQ(Backend().Journal("game_start").size(), 1U);
    EXPECT_EQ(Backend().Journal("game_end").size(), 3U);

    CoreServices::Net()->Send(Protocols::CheckVersion());
    EXPECT_TRUE(Drive("until LobbySceneUi\nexpect /player/level 4\nclick Level_4\nuntil LevelStart"));
    std::vector<std::string> order;
    for (const standin::Request& request : Backend().Journal()) {
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, which keeps the whole path.
        const std::string script = request.path.substr(request.path.rfind('/') + 1);
        if (script == "ma_game_end.php" || script == "ma_get_version.php") order.push_back(script);
    }
    // The title asked for the version first.
    EXPECT_THAT(order, ElementsAre("ma_get_version.php", "ma_game_end.php", "ma_game_end.php",
                                   "ma_game_end.php", "ma_game_end.php", "ma_get_version.php"));
}

TEST_F(LevelEndTest, AResultThatTheServerNeverTakesStopsHoldingBackTheRestAfterAFewTries) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_EQ(Backend().AddFault("ma_game_end 500"), std::nullopt);
    ASSERT_TRUE(StartLevel());
    // Sent as the popup closes, and once more on the way to the map.
    ASSERT_TRUE(Drive("play\nuntil Message\nclick No_Button\nuntil LobbySceneUi"));
    // Two attempts have failed before the loop and each pass adds one, so kMostFailuresAhead have
    // failed after it. A limit of 5, for example, would give three passes: 3, 4 and 5.
    for (int tries = 3; tries <= ResultOutbox::kMostFailuresAhead; ++tries) {
        ASSERT_TRUE(Drive(R"(click Level_3
                             until LevelStart
                             click Play_Button
                             until Message
                             key Escape
                             key Escape
                             until LobbySceneUi)"));
    }
    EXPECT_EQ(Backend().Journal("game_start").size(), 1U);

    EXPECT_TRUE(Drive("click Level_3\nuntil LevelStart\nclick Play_Button\nuntil ready"));
    EXPECT_EQ(Backend().Journal("game_start").size(), 2U);
    // The one above the limit shows that the result was not given up: it went out again without
    // holding back the start.
    EXPECT_EQ(Backend().Journal("game_end").size(), ResultOutbox::kMostFailuresAhead + 1U);
}

// The version check takes the dropped result along while the message is still open. Yes then has
// nothing left to send and must go on all the same; a third report would mean that it had sent the
// result again.
TEST_F(LevelEndTest, RetryGoesOnToTheClearOnceARequestSentMeanwhileHasTakenTheResult) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_EQ(Backend().AddFault("ma_game_end drop 1"), std::nullopt);
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil Message"));
    CoreServices::Net()->Send(Protocols::CheckVersion());
    EXPECT_TRUE(Drive("wait 1\nclick Yes_Button\nuntil LevelClear\nexpect /player/level 4"));
    EXPECT_EQ(Backend().Journal("game_end").size(), 2U);
}

// Nothing has been sent while the popup is open, yet the stored copy already exists, so the clear
// doesn't depend on the popup being closed.
TEST_F(LevelEndTest, TheResultIsKeptFromTheMomentThatItsPopupOpens) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil InGameResult"));
    EXPECT_EQ(Backend().Journal("game_end").size(), 0U);
    EXPECT_TRUE(Preferences().Has("GameEnd_Unanswered_" + CoreServices::Data()->User.Mid));
}

// The state is changed directly, so no press closes the popup and the report can't rely on one.
TEST_F(LevelEndTest, AClearCountsAlsoWhenTheLevelIsLeftDuringItsResult) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil InGameResult"));
    CoreServices::State()->Change(State::Lobby);
    EXPECT_TRUE(Drive("wait 2\nexpect /ui [\"LobbySceneUi\"]\nexpect /player/level 4"));
}

// The second star needs 800000 points, so this clear is meant to earn one. With the fourteen stars
// held before, that makes 15, one short of the first key, and the gate follows without a key.
TEST_F(LevelEndTest, AGateLeftShutAfterTheClearIsOfferedAgainInTheLobby) {
    LaunchAt(15, {.moves = 3, .goal = "score 1", .stars = "20 800000 900000"});
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(play
                         until LevelClear
                         click Next_Button
                         expect /ui ["PlaySceneUi","StageLock"]
                         click Close_Button
                         until LobbySceneUi 1
                         expect /ui ["LobbySceneUi","StageLock"])"));
}

TEST_F(LevelEndTest, AKeyIsDueWithTheStarsThatReachItsThresholdInThePlayersOwnStage) {
    // Opens the real popup for each question, as the answer depends on its level parameter too.
    // The cast to a reference throws if the interface is of another type.
    const auto isKeyDue = [](int level, int stars) {
        InGameResult_Popup::InGameResultParam param;
        param.Level = level;
        UiContainer* popup = CoreServices::Ui()->OpenPopup<InGameResult_Popup>(UiType::InGameResult, param);
        return dynamic_cast<InGameResult_Popup&>(*popup->MainUi()).IsCheckkeyReward(stars);
    };
    // Fourteen stars; the first key takes sixteen and the second twenty-two.
    LaunchAt(15);
    // 14 + 1 = 15 misses the threshold of 16, and 14 + 2 = 16 just reaches it.
    EXPECT_FALSE(isKeyDue(15, 1));
    EXPECT_TRUE(isKeyDue(15, 2));
    // The stars would pass either threshold, so the level alone must be the reason to refuse.
    EXPECT_FALSE(isKeyDue(16, 99));

    // With one key taken the threshold is 22: 14 + 7 = 21 misses it, 14 + 8 = 22 reaches it.
    CoreServices::Data()->SetStageKey(1, 1);
    EXPECT_FALSE(isKeyDue(15, 7));
    EXPECT_TRUE(isKeyDue(15, 8));
    CoreServices::Data()->SetStageKey(1, 3);
    EXPECT_FALSE(isKeyDue(15, 99));
}

// The first loss is closed at the fail popup. After the second, Retry opens the level start, and
// closing that gives up the retry and brings the interstitial. The last Close_Button belongs to
// the advertisement.
TEST_F(LevelEndTest, ALostLevelBringsAnInterstitialOnlyWhenItsRetryIsGivenUp) {
    LaunchAt(11, {.moves = 1});
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(LoseLevel());
    ASSERT_TRUE(Drive("click Close_Button\nuntil LobbySceneUi 1\n# hides: STAND-IN"));

    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(LoseLevel());
    EXPECT_TRUE(Drive(R"(click Retry_Button
                         click Close_Button
                         wait 4
                         # shows: STAND-IN: Interstitial ad
                         expect /app "Play"
                         click Close_Button
                         until LobbySceneUi 1)"));
}

TEST_F(LevelEndTest, AnInterstitialThatIsSlowToFailDoesNotEndTheNextLevel) {
    LaunchAt(11, {}, "--set standin.mediation.fail_load=interstitial");
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("wait 10"));
    ASSERT_TRUE(QuitLevel());
    // The last ten seconds give a failure from the level just left time to arrive. The new level's
    // screen must still stand alone afterwards.
    EXPECT_TRUE(Drive(R"(click Close_Button
                         click Quit_Button
                         click Retry_Button
                         click Play_Button
                         wait 10
                         expect /ui ["PlaySceneUi"])"));
}

TEST_F(LevelEndTest, ByTheServersOwnRulesForcedAdsBeginWithTheClearOfLevelTen) {
    // The three levels come from default options, while the script fixes what they must lead to:
    // nothing in level 10, the rectangle at its clear, the banner in level 11, the interstitial on
    // the way to level 12.
    const standin::BackendOptions rules;
    LaunchAt(10, FixtureLevel::WonByOneMove(),
             fmt::format(
                 "--set {0}.banner_level={1} --set {0}.rectangle_level={2} --set {0}.interstitial_level={3}",
                 "standin.backend", rules.bannerLevel, rules.rectangleLevel, rules.interstitialLevel));
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(# hides: STAND-IN
                         play
                         until LevelClear
                         wait 1
                         # shows: Rectangle ad
                         click Next_Button
                         click Play_Button
                         until ready
                         # shows: Banner ad
                         play
                         until LevelClear
                         click Next_Button
                         click Play_Button
                         wait 4
                         # shows: Interstitial ad
                         click Close_Button
                         until ready)"));
}

// An advertisement reports a moment after its cover has gone, and a quick finger gets in between.
TEST_F(LevelEndTest, AContinueThatAnAdvertisementHasEarnedIsNeitherPaidForNorDeclined) {
    // The first Close_Button closes the advertisement, and the next press lands on the offer. Both
    // buttons must end alike: the three moves of the advertisement, not the five that are sold,
    // and all 50 gems kept.
    for (const char* button : {"Button-Buy", "Close_Button"}) {
        SCOPED_TRACE(button);
        LaunchAt(1, {.moves = 1}, "--set clock.skip_seconds=600");
        ASSERT_TRUE(StartLevel());
        EXPECT_TRUE(Drive(fmt::format(R"(play
                                         until InGameContinue
                                         click Button-AdFree
                                         wait 6
                                         click Close_Button
                                         click {}
                                         until ready 5
                                         expect /board/moves 3
                                         expect /player/gem 50)",
                                      button)));
    }
}

// Both the advertisement's report and the press of Next could lead on from here. A second
// StageStatus in the list would mean that both did.
TEST_F(LevelEndTest, NextRightAfterAnAdvertisementLeadsOnOnce) {
    LaunchAt(15, FixtureLevel::WonByOneMove());
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(play
                         until LevelClear
                         click Ad_Button
                         wait 6
                         click Close_Button
                         click Next_Button
                         wait 1
                         expect /ui ["PlaySceneUi","LevelClear","StageStatus"])"));
}

}  // namespace
}  // namespace glacet
