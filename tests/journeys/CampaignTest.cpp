// A newcomer plays the shipped levels in order, answering whatever comes on the screen.
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ads/IAdvertisementManager.h"
#include "board/tutorial/TutorialManager.h"
#include "drive/Sight.h"
#include "framework/app/CoreServices.h"
#include "server/player/DataMgr.h"
#include "support/ContentErrors.h"
#include "support/JourneyTest.h"

namespace glacet {
namespace {

// Plays by reacting: once a second it looks at what is on top and presses the button that leads
// on. The counts of presses add up over all levels, so a test can check at the end what the player
// went through.
class Campaign : public JourneyTest {
protected:
    /// From a new account. A lost level is tried again, and nothing is bought but a gate's missing keys.
    void PlayThrough(int lastLevel) {
        Launch();
        ASSERT_TRUE(Drive("# include: common/guest"));
        for (int level = 1; level <= lastLevel; ++level) {
            // A level counts as won once its stars are recorded, which is before the clear popup
            // has been answered.
            const auto isWon = [level] { return CoreServices::Data()->GetCurStarPoint(level) > 0; };
            ASSERT_TRUE(ReactUntil(isWon)) << "at level " << level << " with " << StateAt("/ui");
            ExpectLessonsSeen(level);
            // The house ads have no medium rectangle, and say so each time one is registered.
            EXPECT_THAT(log.errors, testing::Each(testing::Eq("There is no type for MREC!")));
            EXPECT_THAT(ContentErrorsIn(log.lines), testing::IsEmpty());
            // Cleared last, so that the lessons and errors checked for the next level come from
            // that level alone.
            log.Clear();
        }
    }

    // The condition is checked before each reaction, so one that already holds costs no time. A
    // failed reaction ends the wait at once.
    testing::AssertionResult ReactUntil(const std::function<bool()>& condition) {
        for (int reaction = 0; reaction < kMostReactions; ++reaction) {
            if (condition()) return testing::AssertionSuccess();
            if (auto result = React(); !result) return result;
        }
        return testing::AssertionFailure() << "The player gets no further.";
    }

    /// How often each element has been pressed.
    std::map<std::string, int> presses;
    int adsClosed = 0;

private:
    /// Enough for some fifty tries at one level.
    static constexpr int kMostReactions = 600;

    testing::AssertionResult React() {
        static const std::map<std::string, std::string> kButtonOf{
            {"LevelStart", "Play_Button"},     {"InGameContinue", "Close_Button"},
            {"LevelFail", "Retry_Button"},     {"LevelClear", "Next_Button"},
            {"StageStatus", "Collect_Button"}, {"InfiniteLifeNotice", "Button_OK"}};

        if (auto waited = Drive("wait 1"); !waited || Driver::IsLoading()) return waited;
        // A full-screen ad is dealt with before the UI state is looked at. A click that comes too
        // early is no failure, since the next reaction tries again a second later.
        if (CoreServices::AdvertisementManager()->CheckFullScreenAds()) {
            // The button shows only after a countdown.
            if (Drive("click Close_Button")) ++adsClosed;
            return testing::AssertionSuccess();
        }

        // The last entry is the topmost UI. One that is not handled below gets no press, and if it
        // stays, the limit on reactions ends the test.
        const std::string ui = StateAt("/ui").back();
        if (kButtonOf.contains(ui)) return Press(kButtonOf.at(ui));
        // The gate is opened with the player's own keys if that button is there. Otherwise the
        // missing ones are bought.
        if (ui == "StageLock")
            return Press(Driver::TopmostElement("Open_Button") ? "Open_Button" : "BuyUnlock_Button");
        if (ui == "LobbySceneUi") return Press("Level_" + StateAt("/player/level").dump());
        if (ui == "PlaySceneUi" && !StateAt("/board").is_null()) return Drive("play");
        return testing::AssertionSuccess();
    }

    testing::AssertionResult Press(const std::string& name) {
        ++presses[name];
        return Drive("click " + name);
    }

    void ExpectLessonsSeen(int level) const {
        // A level without lessons has no model and nothing to check.
        const std::vector<TutorialModel>* steps = TutorialManager::Instance()->GetModel(level, 0);
        if (!steps) return;
        for (const TutorialModel& step : *steps)
            EXPECT_TRUE(log.Contains("SetClip() / " + step.IconID)) << step.IconID;
    }
};

TEST_F(Campaign, ANewcomerIsTaughtThroughTheFirstLevels) {
    // A fatal assertion leaves only the helper, so the test needs this wrapper to stop with it.
    ASSERT_NO_FATAL_FAILURE(PlayThrough(2));
    EXPECT_EQ(StateAt("/player/level"), 3);
}

using LongCampaign = Campaign;

TEST_F(LongCampaign, ANewcomerWinsEveryLevelAndOpensEveryGate) {
    constexpr int kLastLevel = 60;
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLastLevel));
    // Three gates lie on the way, and each takes one press of either button.
    EXPECT_EQ(presses["Open_Button"] + presses["BuyUnlock_Button"], 3);
    EXPECT_GT(presses["Collect_Button"], 0);
    EXPECT_GT(presses["Retry_Button"], 0);
    EXPECT_GT(adsClosed, 0);

    // The last level is already won with its clear popup still open. Playing on to the lobby lets
    // that popup be answered, so that Next_Button comes to one press per level.
    EXPECT_TRUE(ReactUntil([] { return Driver::IsOpen(UiType::LobbySceneUi); }));
    EXPECT_EQ(presses["Next_Button"], kLastLevel);
}

}  // namespace
}  // namespace glacet
