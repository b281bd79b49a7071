/*
 * Plays levels through the whole game, from the level-start popup to the clear, the failure or the
 * lobby, and compares what the player sees with what the server was sent. Each test first launches
 * the game at a level, with changes to that level or to the settings where it needs them, and then
 * drives the interface with scripts of clicks, waits and expectations. Server faults and changed
 * balances are set after the launch but before the step that has to meet them. Results are read
 * from the sent requests, the state tree and the objects of the scene.
 */
#include <gmock/gmock.h>

#include "ads/IAdvertisementManager.h"
#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "server/player/DataMgr.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelFlowTest : public LevelJourneyTest {
protected:
    /// The gems that the level-start popup shows, each with its count, or that the board is played for.
    using Goals = std::vector<std::pair<std::string, std::string>>;

    // Reads the three slots in order and skips those that are hidden, also when only a parent is
    // hidden. A popup without gem goals therefore gives an empty list. Each entry pairs the
    // sprite's name with the count as text.
    static Goals ShownGoals(SceneObject& popup) {
        Goals shown;
        for (int n = 1; n <= 3; ++n) {
            SceneObject* slot = popup.Find(fmt::format("MissionGoal_Slot_{}", n));
            if (!slot->IsActiveInHierarchy()) continue;
            shown.emplace_back(slot->Find("mission_image")->GetComponent<Image>()->sprite->name,
                               slot->Find("Count")->GetComponent<Text>()->text);
        }
        return shown;
    }

    // Takes each goal's total, not what is left, so the list stays comparable with the popup's
    // after moves have been made. The number becomes text to match ShownGoals.
    static Goals PlayedGoals() {
        Goals played;
        for (const Json& goal : StateAt("/board/goals"))
            played.emplace_back(goal["type"], std::to_string(goal["total"].get<int>()));
        return played;
    }

    static bool IsRectangleShowing() {
        return CoreServices::AdvertisementManager()->IsAdsShowing(Ombrix::Ads::AdType::MREC);
    }
};

// Slot 2 is pressed twice and so ends up unselected. Slots 3 and 1 cost 500 + 300 = 800, which
// takes 3000 coins to 2200; a second charge would leave less.
TEST_F(LevelFlowTest, ASecondPressOfPlayChargesNothingMore) {
    LaunchAt(kAllUnlocked);
    ASSERT_TRUE(OpenLevelStart());
    // A reply that takes its time leaves room for the second press to start another level.
    HttpClient::Current().HoldReplies("ma_game_start", 1);
    ASSERT_TRUE(Drive(R"(click Item_Slot_3
                         click Item_Slot_2
                         click Item_Slot_1
                         click Item_Slot_2
                         # shows: 2,200
                         click Play_Button
                         click Play_Button
                         until ready
                         expect /player/coin 2200)"));
    // The boosters go out in the order of selection, 3 before 1, and close the gap that slot 2
    // left, so the third field is empty. The single entry also proves that only one start was
    // sent.
    EXPECT_THAT(Sent("ma_game_start", "special_ball_1"), ElementsAre("3"));
    EXPECT_THAT(Sent("ma_game_start", "special_ball_2"), ElementsAre("1"));
    EXPECT_THAT(Sent("ma_game_start", "special_ball_3"), ElementsAre(""));
}

// Each fault works once, and they are met in turn. The refusal leaves the level-start popup open,
// the failed status brings a message, and the third start goes through. Play must come back to
// life after both kinds of failure.
TEST_F(LevelFlowTest, PlayWorksAgainAfterAStartThatFailed) {
    LaunchAt(2);
    Backend().AddFault({.path = "ma_game_start",
                        .kind = standin::Fault::Kind::Body,
                        .times = 1,
                        .body = R"({"return_code":7})"});
    Backend().AddFault({.path = "ma_game_start", .kind = standin::Fault::Kind::Status, .times = 1});
    ASSERT_TRUE(OpenLevelStart());
    EXPECT_TRUE(Drive(R"(click Play_Button
                         wait 1
                         expect /ui ["LobbySceneUi","LevelStart"]
                         click Play_Button
                         until Message
                         click Yes_Button
                         click Play_Button
                         until ready)"));
}

// The press on the locked slot 4 selects nothing. Slot 1 takes 300 of the 700 coins, and the 400
// left are too few for slot 3, which opens the store instead.
TEST_F(LevelFlowTest, BoostersAreSelectedWhileTheCoinsLast) {
    // The first two cost 300 each, the third 500, and the fourth is locked.
    LaunchAt(12, {}, "--set standin.backend.start_coins=700");
    ASSERT_TRUE(OpenLevelStart());
    ASSERT_TRUE(Drive(R"(# shows: Lv.15
                         click Item_Slot_4
                         click Item_Slot_1
                         click Item_Slot_3
                         until Store
                         # shows: Coin Store
                         key Escape)"));
    // A press that was refused must not count against the next one.
    CoreServices::Data()->User.SetReward(CurrencyType::Coin, 100);
    Backend().SetProgress({.coins = 800});
    ASSERT_TRUE(Drive(R"(click Item_Slot_3
                         click Play_Button
                         until ready
                         expect /player/coin 0)"));
}

// The first advertisement adds three moves, 1 + 3 = 4, and the second gives three more once they
// are spent, with the 50 gems untouched. The waits bracket the announcement: hidden one second
// after InGameStart, visible at 1.2 seconds and gone at 2.2.
TEST_F(LevelFlowTest, AnAdvertisementStartsTheLevelWithExtraMovesAndAnotherContinuesIt) {
    LaunchAt(3, {.moves = 1});
    ASSERT_TRUE(OpenLevelStart());
    EXPECT_TRUE(Drive(R"(click Ad_Button
                         wait 6
                         click Close_Button
                         until InGameStart
                         wait 1
                         # hides: extra moves!
                         wait 0.2
                         # shows: extra moves!
                         wait 1
                         # hides: extra moves!
                         expect /board/moves 4
                         play
                         until InGameContinue
                         click Button-AdFree
                         wait 6
                         click Close_Button
                         until ready
                         expect /ui ["PlaySceneUi"]
                         expect /board/moves 3
                         expect /player/gem 50)"));
}

TEST_F(LevelFlowTest, AClearIsReportedWithItsScoreAndLeadsToTheNextLevel) {
    LaunchAt(3, FixtureLevel::WonByOneMove());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive(R"(play
                         until InGameResult
                         # shows: You cleared the level 3)"));
    // Read while the result popup is still open, before the script leads on to level 4, so that it
    // can be compared with the score that was sent.
    const int score = StateAt("/board/score");
    ASSERT_TRUE(Drive(R"(until LevelClear
                         expect /player/level 4
                         # shows: $9.99
                         click Close_Button
                         until LevelStart
                         # shows: Level 4
                         click Close_Button
                         until LobbySceneUi)"));
    EXPECT_THAT(Sent("ma_game_end", "result"), ElementsAre("success"));
    EXPECT_THAT(Sent("ma_game_end", "score"), ElementsAre(std::to_string(score)));
    EXPECT_EQ(CoreServices::Data()->GetCurStarPoint(3), 2);
}

TEST_F(LevelFlowTest, TheFinaleCanBeSkipped) {
    FixtureLevel level = FixtureLevel::WonByOneMove();
    level.moves = 40;
    LaunchAt(3, level);
    ASSERT_TRUE(StartLevel());
    bool hasSkipped = false;
    // The callback holds a reference to the local flag, which works because the Drive call below
    // runs the finale before this test returns.
    Inject<GameEngine>().RxFinaleStarted().Subscribe(this, [this, &hasSkipped](bool) {
        // The bot's command is running the frames, so the button is pressed from within one.
        After(this, NextFrame(), [&hasSkipped] {
            Control* control = Pointer::ControlAt(Screen::Size() / 2);
            // A failed assertion here leaves only this callback and not the test. The flag stays
            // false then, and the check after the script reports it.
            ASSERT_TRUE(control);
            control->OnRelease(true);
            hasSkipped = true;
        });
    });
    ASSERT_TRUE(Drive("play\n# hides: Touch to skip\nuntil LevelClear"));
    EXPECT_TRUE(hasSkipped);
    EXPECT_EQ(StateAt("/board/moves"), 39) << "the finale has spent moves";
    // One of the 40 moves is played and 39 stay unspent. Skipping must still pay for them: the
    // score sent has to exceed 39 * 1200 = 46800.
    EXPECT_GT(std::stoi(Sent("ma_game_end", "score").at(0)), 39 * 1200);
}

// The two stars of this clear bring the key, so StageStatus comes before the gate. The rectangle
// stands on the clear popup, where the package's price must be missing, and has to be gone once
// Next is pressed.
TEST_F(LevelFlowTest, TheLastLevelOfAStageLeadsPastItsKeyToTheGate) {
    LaunchAt(15, FixtureLevel::WonByOneMove(), "--set standin.backend.rectangle_level=1");
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil LevelClear\nwait 1\n# hides: $9.99"));
    EXPECT_TRUE(IsRectangleShowing());
    ASSERT_TRUE(Drive("click Next_Button\nuntil StageStatus"));
    EXPECT_FALSE(IsRectangleShowing());
    EXPECT_TRUE(Drive(R"(click Collect_Button
                         expect /ui ["PlaySceneUi","StageLock"]
                         click BuyUnlock_Button
                         until LevelStart
                         # shows: Level 16)"));
}

// With no level to follow, Next must open neither a level start nor a gate, and the lobby has to
// stand alone.
TEST_F(LevelFlowTest, ClearingTheLastLevelReturnsToTheLobby) {
    LaunchAt(kLastLevel, FixtureLevel::WonByOneMove(), "--set standin.backend.start_stars=3");
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(play
                         until LevelClear
                         click Next_Button
                         until LobbySceneUi 1
                         expect /ui ["LobbySceneUi"])"));
}

// The first offer costs nine gems, 50 - 9 = 41, and gives five moves; the second asks 14. Fifteen
// seconds of waiting must neither buy nor decline it. The retry starts with the level's own single
// move again and leaves the gems at 41.
TEST_F(LevelFlowTest, OutOfMovesContinueForGemsThenFailAndRetry) {
    LaunchAt(3, {.moves = 1});
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive(R"(play
                         until InGameContinue
                         # shows: +5
                         click Button-Buy
                         until ready
                         expect /player/gem 41
                         expect /board/moves 5
                         play
                         until InGameContinue
                         # shows: 14
                         wait 15
                         expect /ui ["PlaySceneUi","InGameContinue"]
                         click Close_Button
                         # shows: Game over
                         until LevelFail
                         # shows: /900
                         click Retry_Button
                         # shows: Level 3
                         click Play_Button
                         until ready
                         expect /ui ["PlaySceneUi"]
                         expect /board/moves 1
                         expect /player/gem 41)"));
    // One entry, although the level has been started twice: the retry is still in play and has
    // nothing to report.
    EXPECT_THAT(Sent("ma_game_end", "result"), ElementsAre("fail"));
    EXPECT_THAT(Sent("ma_game_end", "score"), ElementsAre("0"));
}

TEST_F(LevelFlowTest, TheCountdownWaitsWhileTheStoreIsOpen) {
    LaunchAt(3, {.moves = 1}, "--set standin.backend.start_gems=0");
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil InGameContinue\nclick Button-Buy\nuntil Store\nwait 1"));
    const int ticks = Audio::Current().PlayCount(SOUND_TYPE::COUNT_DOWN);
    ASSERT_TRUE(Drive("wait 20"));
    EXPECT_EQ(Audio::Current().PlayCount(SOUND_TYPE::COUNT_DOWN), ticks);
    ASSERT_TRUE(Drive("key Escape\nwait 20"));
    // Eleven is the sum of the ticks before the store opened and those after it closed. A
    // countdown that began afresh would exceed it.
    EXPECT_EQ(Audio::Current().PlayCount(SOUND_TYPE::COUNT_DOWN), 11);
    EXPECT_THAT(Sent("ma_exchange_gem", "calltype"), IsEmpty());
}

TEST_F(LevelFlowTest, AContinueThatTheServerRefusesEndsTheLevel) {
    LaunchAt(3, {.moves = 1});
    ASSERT_TRUE(StartLevel());
    // Set after the start, so the player's own data still shows 50 gems and the purchase is sent.
    // The refusal then comes from the server and not from a check in the game, which would open
    // the store.
    Backend().SetProgress({.gems = 0});
    EXPECT_TRUE(Drive("play\nuntil InGameContinue\nclick Button-Buy\nuntil LevelFail"));
}

// Three seconds leave time for a delayed popup or report to appear. Neither may: the lobby stands
// alone and no result is sent.
TEST_F(LevelFlowTest, LeavingWithTheContinueOfferOpenShowsNoResult) {
    LaunchAt(3, {.moves = 1});
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play\nuntil InGameContinue"));
    CoreServices::State()->Change(State::Lobby);
    EXPECT_TRUE(Drive("wait 3\nexpect /ui [\"LobbySceneUi\"]"));
    EXPECT_THAT(Sent("ma_game_end", "result"), IsEmpty());
}

TEST_F(LevelFlowTest, QuitFromTheSettings) {
    LaunchAt(3, {}, "--set standin.backend.rectangle_level=1");
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("click setting_Button\nclick Quit_Button\nuntil LevelFail\nwait 1\n# shows: 900/900"));
    EXPECT_TRUE(IsRectangleShowing());
    ASSERT_TRUE(Drive("click Close_Button\nuntil LobbySceneUi\nexpect /ui [\"LobbySceneUi\"]"));
    // There is no banner here, and the rectangle goes all the same.
    EXPECT_FALSE(IsRectangleShowing());
}

// One move leaves five, and the purchase makes 5 + 5 = 10 for five gems. Six more moves leave 4,
// fewer than when the button first appeared, and it must still stay away.
TEST_F(LevelFlowTest, FiveExtraMovesAreSoldOnceWhenFewAreLeft) {
    LaunchAt(3, {.moves = 6});
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive(R"(# hides: +5
                         play 1
                         click addMove_Button
                         expect /board/moves 10
                         expect /player/gem 45
                         play 6
                         expect /board/moves 4
                         # hides: +5)"));
}

TEST_F(LevelFlowTest, FiveExtraMovesWithTooFewGemsOpenTheStore) {
    // One gem short of the price of five, so the store opens and no exchange is sent.
    LaunchAt(3, {.moves = 6}, "--set standin.backend.start_gems=4");
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive("play 1\nclick addMove_Button\nuntil Store\n# shows: Gem Store"));
    EXPECT_THAT(Sent("ma_exchange_gem", "calltype"), IsEmpty());
}

// A single red gem meets the goal, but the first star is out of reach. The level then counts as
// lost, and neither the continue offer nor the finale may come in between.
TEST_F(LevelFlowTest, GoalsMetBelowTheFirstStarFailWithoutAnOffer) {
    LaunchAt(3, {.goal = "collect r 1", .stars = "900000 900001 900002"});
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(Drive("play\nuntil LevelFail\n# hides: Touch to skip"));
}

TEST_F(LevelFlowTest, ALevelThatTheEngineRefusesLeadsBackToTheLobby) {
    LaunchAt(3, {.changes = R"({"map_data": "G1,G2"})"});
    ASSERT_TRUE(OpenLevelStart());
    EXPECT_TRUE(Drive(R"(click Play_Button
                         until Message
                         # shows: cannot be played
                         key Escape
                         until LobbySceneUi 1)"));
}

TEST_F(LevelFlowTest, ALevelWithSeveralKindsOfGoalShowsEach) {
    LaunchAt(3, {.changes = R"({"mission": "1,4", "mission_param": "2"})"});
    ASSERT_TRUE(OpenLevelStart());
    EXPECT_TRUE(Drive(R"(# shows: Get a 1 star score
                         click Play_Button
                         until ready
                         # shows: Stars
                         # shows: 900)"));
}

TEST_F(LevelFlowTest, TheTopBarKeepsEachGoalInItsPlaceAsItCounts) {
    // The score comes before the colour: a colour's place among the colours is not its place among the goals.
    LaunchAt(3, {.changes = R"({"mission": "1,4", "mission_param": "2"})"});
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play 4"));
    // The state counts goals from 0 and the bar from 1, so goal 1 here is Mission_2 below.
    const int left = StateAt("/board/goals/1/left");
    // Without a collected gem the count would still be the starting 900, and a bar that never
    // updates would pass.
    ASSERT_LT(left, 900) << "no gem was collected";

    SceneObject& bar = *Scene::Current().Find("Hud_InGame_Top");
    EXPECT_TRUE(bar.Find("Mission_1")->Find("Caption")->IsActiveSelf());
    SceneObject& color = *bar.Find("Mission_2");
    EXPECT_EQ(color.Find("mission_image")->GetComponent<Image>()->sprite->name,
              StateAt("/board/goals/1/type"));
    EXPECT_EQ(color.Find("Count")->GetComponent<Text>()->text, std::to_string(left));
}

TEST_F(LevelFlowTest, TheGemsToCollectAreShownBeforeTheLevelAndAreThoseThatItIsPlayedFor) {
    LaunchAt(3, {.goal = "collect r 30 b 20 y 10"});
    for (int play = 0; play < 2; ++play) {
        // The first round opens the popup from the lobby, the second through Retry after quitting.
        // Both ways must agree with the board.
        ASSERT_TRUE(play == 0 ? OpenLevelStart()
                              : Drive("click setting_Button\nclick Quit_Button\nclick Retry_Button"));
        SceneObject& popup = *Scene::Current().Find("LevelStart");
        EXPECT_FALSE(popup.Find("Mission")->Find("mission_image")->IsActiveSelf());
        const Goals shown = ShownGoals(popup);
        // Counts and their order are fixed here, while the sprite names are left mostly open. The
        // comparison with the board's goals below settles them.
        EXPECT_THAT(shown, ElementsAre(testing::Pair(testing::StartsWith("G"), "30"),
                                       testing::Pair(testing::_, "20"), testing::Pair(testing::_, "10")));
        ASSERT_TRUE(Drive("click Play_Button\nuntil ready"));
        EXPECT_EQ(PlayedGoals(), shown);
    }
}

TEST_F(LevelFlowTest, AnotherKindOfGoalShowsItsPictureAndNoGems) {
    LaunchAt(3, {.goal = "ice", .lastRows = {"~ . . . . . . ."}});
    ASSERT_TRUE(OpenLevelStart());
    SceneObject& popup = *Scene::Current().Find("LevelStart");
    // The opposite of the gem goals: the single picture is used and the slots stay hidden.
    EXPECT_EQ(popup.Find("Mission")->Find("mission_image")->GetComponent<Image>()->sprite->name,
              "I_IceBlock");
    EXPECT_THAT(ShownGoals(popup), IsEmpty());
}

}  // namespace
}  // namespace glacet
