/*
 * Tests the rules that decide whether an interstitial, a banner or a rectangle may appear. The
 * tests load rules, then feed the condition managers through the event manager with button presses
 * and watched ads, let game time pass, and ask IsAvailable for a player level. The interstitial
 * gate keeps a running state of presses and time, while the banner and rectangle answer from their
 * loaded switch and level, and the rectangle also from whether the player has paid.
 */
#include "ads/Ads.h"
#include "ads/AdvertisementEvents.h"
#include "ads/rules/BannerConditionManager.h"
#include "ads/rules/InterstitialAdConditionManager.h"
#include "ads/rules/MRECConditionManager.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "server/player/DataMgr.h"
#include "server/records/PlacementRecords.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using Ombrix::Ads::AdType;

class PlacementRulesTest : public RuntimeTest {
protected:
    // The event manager is bound before the container starts, since the tests reach the condition
    // managers through its events.
    PlacementRulesTest() {
        Container::Current().BindSingle<GameEventManager, IGameEventManager>();
        InstallAds(Container::Current());
        Container::Current().Start();
    }

    static void Load(const std::vector<PacketDataInterstitialAd>& rules) {
        Inject<IInterstitialAdConditionDataManager>().LoadData(rules);
    }
    static void PressPlay(int times) {
        while (times-- > 0) Inject<IGameEventManager>().Fire(LevelStartButtonClickedEvent{});
    }
    static bool IsGateOpen(int level = 1) {
        return Inject<IInterstitialAdConditionManager>().IsAvailable(level);
    }
};

// A rule is a starting level, a number of presses and a number of seconds, with -1 for a limit
// that isn't used. The rule with the highest level not above the player's applies, whatever the
// list order: level 19 uses {5, 3, -1} and level 20 uses {20, 1, -1}. With both limits set,
// reaching either one opens the gate.
TEST_F(PlacementRulesTest, TheGateOpensByTheRuleOfThePlayersLevel) {
    EXPECT_FALSE(IsGateOpen());
    struct Case {
        const char* what;
        std::vector<PacketDataInterstitialAd> rules;
        int level, presses, seconds;
        bool isOpen;
    };
    const std::vector<PacketDataInterstitialAd> unsorted{{20, 1, -1}, {5, 3, -1}};
    // The last row shows that rules affect each other: {1, -1, 10} alone stays shut after 9
    // seconds, but beside {9, 5, 10} it is open at once for a level 1 player.
    const std::vector<Case> cases{
        {"no rules", {}, 50, 9, 0, false},
        {"below the first rule", unsorted, 4, 9, 0, false},
        {"too few presses", unsorted, 19, 2, 30, false},
        {"enough presses", unsorted, 5, 3, 0, true},
        {"the later rule", unsorted, 20, 1, 0, true},
        {"presses do not count", {{1, -1, 10}}, 1, 9, 9, false},
        {"no cooldown", {{1, -1, 0}}, 1, 0, 0, true},
        {"neither reached", {{1, 2, 10}}, 1, 1, 9, false},
        {"presses first", {{1, 2, 10}}, 1, 2, 0, true},
        {"time first", {{1, 2, 10}}, 1, 0, 11, true},
        {"no check at all", {{1, -1, -1}}, 1, 0, 0, true},
        {"another rule switched the check on", {{1, -1, 10}, {9, 5, 10}}, 1, 0, 0, true}};
    for (const Case& row : cases) {
        // Loading rules also starts the presses and the time from zero. The rows share one
        // manager, so without that the 9 presses of an earlier row would open the gate in a later
        // one.
        Load(row.rules);
        PressPlay(row.presses);
        RunFor(row.seconds);
        EXPECT_EQ(IsGateOpen(row.level), row.isOpen) << row.what;
    }
}

TEST_F(PlacementRulesTest, OnlyAnInterstitialThatWasShownClosesTheGate) {
    // Both limits are passed before the events are fired. Since either alone keeps the gate open,
    // the final check shows that a watched interstitial resets the presses and the time together.
    Load({{1, 2, 10}});
    PressPlay(2);
    RunFor(11);
    auto& events = Inject<IGameEventManager>();
    events.Fire(AdvertisementWatchedEvent{false, false, AdType::Interstitial});
    events.Fire(AdvertisementWatchedEvent{true, false, AdType::Reward});
    EXPECT_TRUE(IsGateOpen());
    events.Fire(AdvertisementWatchedEvent{true, true, AdType::Interstitial});
    EXPECT_FALSE(IsGateOpen());
}

TEST_F(PlacementRulesTest, BannerAndRectangleComeOnAtTheirLevelAndOnlyTheRectangleSparesPayers) {
    auto& banner = Inject<IBannerConditionManager>();
    auto& rectangle = Inject<IMRECConditionManager>();
    // Before any data is loaded, both start at level 10.
    EXPECT_FALSE(banner.IsAvailable(9) || rectangle.IsAvailable(9));
    EXPECT_TRUE(banner.IsAvailable(10) && rectangle.IsAvailable(10));

    // Of the three switch values, 1 alone means on; 2 counts as off just like 0. It comes last so
    // that both are on for the payer check below.
    for (const int onOff : {0, 2, 1}) {
        banner.LoadData({onOff, 3});
        rectangle.LoadData({onOff, 3});
        EXPECT_EQ(banner.IsAvailable(3), onOff == 1);
        EXPECT_EQ(rectangle.IsAvailable(3), onOff == 1);
    }

    DataMgr::Instance()->IsPaidUser = true;
    EXPECT_TRUE(banner.IsAvailable(3));
    EXPECT_FALSE(rectangle.IsAvailable(3));
}

}  // namespace
}  // namespace glacet
