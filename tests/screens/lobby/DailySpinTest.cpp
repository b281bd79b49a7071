#include <gmock/gmock.h>

#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "screens/lobby/LobbyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

class DailySpinTest : public LobbyTest {
protected:
    /// The coins of a new Facebook account, with a friend's gift.
    static constexpr int kCoins = 3100;

    void OpenSpin(std::initializer_list<std::string_view> backendOptions = {}) {
        EnterAs("facebook", backendOptions);
        ASSERT_TRUE(Drive("click dailySpin_Button\nuntil DailySpin"));
    }

    static void AnswerOnce(std::string body) {
        Backend().AddFault({.path = "json_daily_spin",
                            .kind = standin::Fault::Kind::Body,
                            .times = 1,
                            .body = std::move(body)});
    }

    /// What stands in the middle of each window.
    static std::vector<std::string> Symbols() {
        std::vector<std::string> symbols;
        for (const char* reel : {"Slot1", "Slot2", "Slot3"}) {
            const Vec2 middle = Named(reel).WorldRect().Center();
            for (SceneObject* block : Named(reel).Find("slotImgs")->Children()) {
                if ((block->WorldRect().Center() - middle).Length() < 1) symbols.push_back(SpriteOf(*block));
            }
        }
        return symbols;
    }
};

TEST_F(DailySpinTest, AFreeABoughtAndAnAdSpinEachPayWhenTheReelsStop) {
    OpenSpin({"start_gems=3"});
    std::vector<std::string> sources;
    CoreServices::GameEvent()->RegisterEvent<DailySpinEvent>(
        this, [&sources](const DailySpinEvent& spin) { sources.push_back(spin.Source); });

    ASSERT_TRUE(Drive("click FreeSpin_Button\nwait 2"));
    EXPECT_EQ(TextOf("RewardCnt_Text"), "0");
    EXPECT_EQ(StateAt("/player/coin"), kCoins);
    ASSERT_TRUE(Drive("wait 1\n# hides: Free Spin"));
    EXPECT_EQ(StateAt("/player/coin"), kCoins + std::stoi(TextOf("RewardCnt_Text")));

    ASSERT_TRUE(Drive(R"(click Buy_Spin_Button
                         wait 3
                         expect /player/gem 1
                         click Buy_Spin_Button
                         expect /ui ["LobbySceneUi", "DailySpin", "Store"]
                         click Close_Button
                         click AdSpin_Button
                         click Close_Button
                         wait 2
                         click AdSpin_Button
                         wait 6
                         click Close_Button
                         wait 4
                         expect /player/gem 1)"));
    EXPECT_EQ(StateAt("/player/coin"), Backend().CurrentAccount()->coins);
    EXPECT_THAT(Sent("json_daily_spin", "ads"), ElementsAre("0", "0", "1"));
    EXPECT_THAT(sources, ElementsAre("normal", "purchased", "reward_ads"));
}

TEST_F(DailySpinTest, TheButtonsDoNothingWhileTheReelsTurn) {
    OpenSpin();
    ASSERT_TRUE(Drive("click FreeSpin_Button"));
    EXPECT_FALSE(Drive("click FreeSpin_Button"));
    ASSERT_TRUE(Drive("wait 3\nclick Buy_Spin_Button"));
    EXPECT_FALSE(Drive("click Buy_Spin_Button"));
    EXPECT_FALSE(Drive("click AdSpin_Button"));
}

TEST_F(DailySpinTest, ClosingInMidSpinKeepsThePrizeAndUsesTheFreeSpinUp) {
    OpenSpin();
    ASSERT_TRUE(
        Drive("click FreeSpin_Button\nclick Close_Button\nclick dailySpin_Button\n# hides: Free Spin"));
    EXPECT_GT(StateAt("/player/coin"), kCoins);
}

TEST_F(DailySpinTest, TheReelsStopOnTheServersOutcomeAndARefusalChangesNothing) {
    OpenSpin();
    const std::pair<int, std::vector<std::string>> outcomes[] = {{1, {"G4", "G4", "G4"}},
                                                                 {7, {"G1", "SlotSymbol", "SlotSymbol"}},
                                                                 {8, {"SlotSymbol", "SlotSymbol", "G1"}},
                                                                 {99, {"", "", ""}}};
    for (const auto& [outcome, symbols] : outcomes) {
        const Json user = {{"info", {{"coin", 5}}},
                           {"daily_spin", {{"daily", 1}, {"slot", 500}, {"result", outcome}}}};
        AnswerOnce(Json{{"error", 0}, {"user", user}}.dump());
        ASSERT_TRUE(Drive("click FreeSpin_Button\nwait 3"));
        EXPECT_EQ(Symbols(), symbols);
    }
    for (const char* refusal : {R"({"error": 3})", R"({"error": 0})", "rubbish"}) {
        AnswerOnce(refusal);
        ASSERT_TRUE(Drive("click FreeSpin_Button"));
        EXPECT_EQ(TextOf("RewardCnt_Text"), "500");
    }
}

}  // namespace
}  // namespace glacet
