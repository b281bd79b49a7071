// Every placement, reached as a player reaches it.
#include "ads/AdsTest.h"
#include "ads/offers/AdSettings.h"
#include "board/engine/GameEngine.h"
#include "board/grid/BaseGem.h"
#include "board/grid/GemContainer.h"
#include "board/view/t_util.h"
#include "bot/Bot.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Pointer.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Ends in a newline, so that the next step can be put straight behind it, as StartLevel does. The
// same holds for kQuitLevel, which ends with the fail popup open.
constexpr std::string_view kOpenLevel = "click Level_3\nuntil LevelStart\n";
constexpr std::string_view kQuitLevel =
    "click setting_Button\nuntil Setting\nclick Quit_Button\nuntil LevelFail\nwait 1\n";

// The using-declarations are public because RewardedPlacements, a free function, calls these
// helpers through the class name.
class PlacementJourneysTest : public AdsTest {
public:
    using AdsTest::AcceptedEvents;
    using JourneyTest::Drive;
    using JourneyTest::StateAt;

    static GameEngine& Engine() { return Inject<GameEngine>(); }
    // Takes a JSON pointer into the game's state, such as /player/gem. The value there has to be a
    // number, since get<int> throws on anything else.
    static int Number(const std::string& pointer) { return StateAt(pointer).get<int>(); }

    // A failed ASSERT_TRUE returns from this helper only, so a caller goes on running and may
    // report further failures that follow from the first.
    static void StartLevel() {
        GameEngine::Flags->IsTutorial = false;
        ASSERT_TRUE(Drive(fmt::format("{}click Play_Button\nuntil ready", kOpenLevel)));
    }

    static void WinLevel() {
        StartLevel();
        // Forty more turns keep the moves from running out before the goal is met, which would
        // bring up InGameContinue in place of LevelClear.
        Engine().AddTurn(40);
        ASSERT_TRUE(Drive("play\nuntil LevelClear\nwait 1"));
    }

    static void RunOutOfMoves() {
        StartLevel();
        // With a single move left, the first play ends in the popup that offers to continue.
        Engine().RxCurMove().Set(1);
        ASSERT_TRUE(Drive("play\nuntil InGameContinue\nwait 1"));
    }
};

// One row of the table behind the three rewarded tests. The name does double duty: it must equal
// the purpose that the analytics events carry, and it becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct RewardedPlacement {
    std::string name;
    std::function<void()> reach;
    std::string button;
    /// Something that grows with the reward, and by how much.
    std::function<int()> measure;
    int reward = 0;
    /// What has to happen before the reward shows.
    std::string afterwards = "wait 1";
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName uses its output,
// which gives names such as Each/RewardedJourneysTest.Watched/GEM_STORE.
void PrintTo(const RewardedPlacement& placement, std::ostream* out) {
    *out << placement.name;
}

// GoogleTest builds the parameters before the first test runs, when there is no game yet. The rows
// therefore hold callables that look at the game later, and nothing here may read its state
// directly.
std::vector<RewardedPlacement> RewardedPlacements() {
    using Journey = PlacementJourneysTest;
    // The script is captured by copy, because the returned lambda outlives this call. The same
    // goes for the pointer in state.
    const auto drive = [](std::string script) { return [script] { ASSERT_TRUE(Journey::Drive(script)); }; };
    const auto state = [](std::string pointer) { return [pointer] { return Journey::Number(pointer); }; };
    // The moves on the board beyond those that the level gives. Before the board exists the result
    // is 0, so a level of 20 moves that starts with 23 measures as a change of 3.
    const auto extraMoves = [] {
        const Json moves = Journey::StateAt().at("board");
        return moves.is_null()
                   ? 0
                   : JsonInt(moves, "moves") - std::stoi(DataMgr::Instance()->CurrentLevelData->balls);
        ;
    };
    // A spin leaves no single number in the state to compare, so the accepted events are counted.
    // The text must match whole, which leaves out spins from any other source.
    const auto spins = [] {
        return static_cast<int>(
            std::ranges::count(Journey::AcceptedEvents(), R"(daily_spin source="reward_ads")"));
    };
    // Gives 1 while RunItem is the last entry of /ui, otherwise 0.
    const auto armedBoosters = [] { return static_cast<int>(Journey::StateAt("/ui").back() == "RunItem"); };
    return {
        {"GEM_STORE", drive("click gem\nuntil Store"), "ad_Button", state("/player/gem"), 2},
        {"COIN_STORE", drive("click coin\nuntil Store"), "ad_Button", state("/player/coin"), 400},
        {"DAILY_JACKPOT", drive("click dailySpin_Button\nuntil DailySpin\nclick FreeSpin_Button\nwait 10"),
         "AdSpin_Button", spins, 1},
        {"LEVEL_START_MOVE", drive(std::string(kOpenLevel)), "Ad_Button", extraMoves, 3, "until ready"},
        {"ITEM_INGAME", &Journey::StartLevel, "adButton", armedBoosters, 1},
        {"INGAME_CONTINUE_MOVE", &Journey::RunOutOfMoves, "Button-AdFree", state("/board/moves"), 3,
         "until ready"},
        {"LEVEL_CLEAR", &Journey::WinLevel, "Ad_Button", state("/player/coin"), 100}};
}

class RewardedJourneysTest : public PlacementJourneysTest,
                             public testing::WithParamInterface<RewardedPlacement> {
protected:
    /// Clicks the placement's button, goes on with `script`, and gives the change of what the reward changes.
    int Ask(std::string_view script, std::string_view options = {}) {
        // The given options come after the start level, in the same launch line, so that a test
        // can add a fault before the game starts.
        LogIn(fmt::format("--set standin.backend.start_level=3 {}", options), "facebook");
        // The journey comes before the first measurement, so that whatever it changes itself, such
        // as the coins of a won level, is not taken for the reward.
        GetParam().reach();
        const int before = GetParam().measure();
        EXPECT_TRUE(Drive(fmt::format("click {}\n{}\nexpect /loading false\n# hides: STAND-IN",
                                      GetParam().button, script)));
        // Matched as a part only, because an impression can carry a level behind its purpose. The
        // canceled and finished events carry nothing more and are matched whole.
        EXPECT_THAT(AcceptedEvents(), Contains(HasSubstr(Event("impression"))));
        return GetParam().measure() - before;
    }

    static std::string Event(std::string_view kind) {
        return fmt::format(R"(reward_ads_{} purpose="{}")", kind, GetParam().name);
    }

    // Looks at both sides: the game reports the cancellation, and the backend has received no
    // request for a reward.
    static void ExpectNothingClaimed() {
        EXPECT_THAT(AcceptedEvents(), Contains(Event("canceled")));
        EXPECT_TRUE(Backend().Journal("requestAdReward").empty());
    }
};

TEST_P(RewardedJourneysTest, Watched) {
    // Most rewards show within a second, but the extra moves can only be read once the board is
    // ready, hence the row's own afterwards.
    EXPECT_EQ(Ask("wait 6\n# shows: Reward earned\nclick Close_Button\n" + GetParam().afterwards),
              GetParam().reward);
    EXPECT_THAT(AcceptedEvents(), Contains(Event("finished")));
    EXPECT_EQ(Backend().Journal("requestAdReward").at(0).status, 200);
    // Checked for every placement, also for those that pay no gems, so a reward booked on one side
    // only is noticed.
    EXPECT_EQ(Backend().CurrentAccount()->gems, Number("/player/gem"));
}

// After 1.5 seconds the countdown still stands at 4, so closing now must earn nothing.
TEST_P(RewardedJourneysTest, ClosedEarly) {
    EXPECT_EQ(Ask("wait 1.5\n# shows: Reward in 4\nclick Close_Button\nwait 2"), 0);
    ExpectNothingClaimed();
}

// Ask still expects the impression event and an end to the loading state, so the game has to give
// up on the ad by itself within the seven seconds.
TEST_P(RewardedJourneysTest, FailingToLoad) {
    EXPECT_EQ(Ask("wait 7", "--set standin.mediation.fail_load=rewarded"), 0);
    ExpectNothingClaimed();
}

// Seven placements times three tests makes 21 cases, and a new row in the table adds three more.
INSTANTIATE_TEST_SUITE_P(Each, RewardedJourneysTest, testing::ValuesIn(RewardedPlacements()),
                         testing::PrintToStringParamName());

// With an interval of 2, the first start is free, the second shows an ad, the third is free again,
// and closing the fail popup shows one of its own. That leaves exactly two events, in this order.
TEST_F(PlacementJourneysTest, AnInterstitialComesWithEverySecondStartAndOnGivingUp) {
    LogInVeteran("--set standin.backend.interstitial_plays=2");
    *OmbrixAds::AdSettings::IsUnlimitAdsLv = true;
    constexpr std::string_view kRetry = "click Retry_Button\nuntil LevelStart\nclick Play_Button\n";
    constexpr std::string_view kSitThrough =
        "wait 4\n# shows: STAND-IN: Interstitial ad\nclick Close_Button\n";
    StartLevel();
    ASSERT_TRUE(Drive(fmt::format("{}{}{}until ready", kQuitLevel, kRetry, kSitThrough)));
    ASSERT_TRUE(Drive(fmt::format("{}{}until ready", kQuitLevel, kRetry)));
    ASSERT_TRUE(Drive(fmt::format("{}click Close_Button\n{}until LobbySceneUi", kQuitLevel, kSitThrough)));

    auto events = AcceptedEvents();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("interstitial"); });
    EXPECT_THAT(events, testing::ElementsAre(HasSubstr("level_start"), HasSubstr("after_level_fail")));
}

TEST_F(PlacementJourneysTest, AnInterstitialThatFailsDoesNotHoldTheLevelUp) {
    for (const char* step : {"load", "display"}) {
        LogInVeteran(fmt::format(
            "--set standin.backend.interstitial_plays=1 --set standin.mediation.fail_{}=interstitial", step));
        // StartLevel waits for the board to be ready, so it is itself the check that the failed ad
        // holds nothing up. With an interval of 1, this first start already asks for one.
        StartLevel();
        EXPECT_THAT(AcceptedEvents(), Contains(HasSubstr("interstitial_ads_impression")));
        EXPECT_TRUE(Drive("# shows: STAND-IN: Banner ad"));
    }
}

TEST_F(PlacementJourneysTest, TheRectangleComesAndGoesWithTheClearAndFailPopupsAlsoWithoutABanner) {
    LogInVeteran("--set standin.backend.banner_level=0");
    WinLevel();
    EXPECT_TRUE(Drive(fmt::format(R"(# shows: STAND-IN: Rectangle ad
                                     click Next_Button
                                     until LevelStart
                                     # hides: STAND-IN
                                     click Play_Button
                                     until ready
                                     {}# shows: STAND-IN: Rectangle ad
                                     click Retry_Button
                                     until LevelStart
                                     # hides: STAND-IN)",
                                  kQuitLevel)));
}

TEST_F(PlacementJourneysTest, APayingPlayerGetsNoRectangleAndANewPlayerNoForcedAd) {
    LogInVeteran("--set standin.backend.start_paid=true");
    WinLevel();
    EXPECT_TRUE(Drive("# hides: STAND-IN: Rectangle ad"));

    Backend().SetProgress({.level = 10});
    LogIn("--set standin.backend.interstitial_plays=0");
    StartLevel();
    EXPECT_TRUE(
        Drive(fmt::format("{}# hides: STAND-IN\nclick Close_Button\nuntil LobbySceneUi 2", kQuitLevel)));
}

TEST_F(PlacementJourneysTest, AFullScreenAdMutesAndBlocksTheBoardAndTheBannerReturns) {
    LogInVeteran();
    StartLevel();
    // Remembered to show at the end that the board is back in its old place once the banner has
    // returned.
    const Vec2 corner = t_util::ToScreen(Cell{15, 0});
    // While it loads nothing covers the board, so only the engine's own check keeps the taps off.
    Settings::Current().Set("standin.mediation.fail_display", "interstitial");
    Facade().Show(AdsEventType::INTERSTITIAL);
    Settings::Current().Set("standin.mediation.fail_display", "");
    // Set between the two calls, so that it applies to the second ad. The two seconds run below
    // end well within its five seconds of loading.
    Settings::Current().Set("standin.mediation.load_seconds", "5");
    RunFor(0.1);
    Facade().Show(AdsEventType::INTERSTITIAL);
    const auto move = bot::ChooseMove(Engine(), Random::Shared()).value();
    const int moves = Number("/board/moves");
    bot::MakeMove(Engine(), move);
    RunFor(2);
    EXPECT_EQ(Number("/board/moves"), moves);
    EXPECT_EQ(Audio::Current().Volume(), 0);

    // The move played after closing proves that the board takes input again, where the same kind
    // of move was ignored before.
    ASSERT_TRUE(Drive("wait 7\n# hides: Banner ad\nclick Close_Button\n# shows: Banner ad\nplay 1"));
    EXPECT_EQ(Number("/board/moves"), moves - 1);
    EXPECT_EQ(Audio::Current().Volume(), 1);
    EXPECT_EQ(t_util::ToScreen(Cell{15, 0}), corner);
}

TEST_F(PlacementJourneysTest, OnEveryScreenThePiecesAndPanelsSitAboveTheBannerAndTapsFindTheirCells) {
    for (const char* screen :
         {"640x970", "720x1280", "1080x1920", "1080x2340 --set 'screen.safe_insets=0 90 0 40'"}) {
        SCOPED_TRACE(screen);
        LogInVeteran(fmt::format("--screen {}", screen));
        StartLevel();
        // World coordinates grow upwards, so the banner's top edge is its Max, and an element
        // clears it when its own lower edge is no lower.
        const float bannerTop = Scene::Current().Find("StandInBanner")->Find("Creative")->WorldRect().Max().y;
        for (const char* element : {"adButton", "setting_Button", "ScorePanel"}) {
            EXPECT_GE(Scene::Current().Find(element)->WorldRect().y, bannerTop) << element;
        }
        for (const Cell cell : kVisibleCells) {
            const BaseGem* gem = Engine().Gems().getGemAt(cell);
            if (!gem || !gem->skin()) continue;
            const Vec2 seenAt = gem->skin()->WorldPosition().XY();
            // Goes from the cell to the screen and back, so an error in either the layout or the
            // hit test shows up. The next check makes sure that no panel lies over the piece and
            // takes the tap.
            EXPECT_EQ(t_util::CellAt(seenAt), cell);
            EXPECT_EQ(Pointer::TopmostAt(seenAt), nullptr);
        }
        const int moves = Number("/board/moves");
        ASSERT_TRUE(Drive("play 2"));
        EXPECT_EQ(Number("/board/moves"), moves - 2);
    }
}

}  // namespace
}  // namespace glacet
