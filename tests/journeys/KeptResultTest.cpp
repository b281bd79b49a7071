// A level's result that the server refuses, or that waits for it, and what the player meets meanwhile.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/storage/KeyValueStore.h"
#include "server/player/ResultOutbox.h"
#include "standin/backend/store/Database.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

constexpr std::string_view kSignIn = "# include: common/guest\n";
constexpr std::string_view kStartLevelOne = "click Level_1\nuntil LevelStart\nclick Play_Button\n";
constexpr std::string_view kWinning = "until ready\nplay\n";
constexpr std::string_view kLosing =
    "until ready\nconsole setmove 1\nplay 1\nuntil InGameContinue\nclick Close_Button\n";
/// The result has failed once as its popup closed, and once more on the way to the map.
constexpr std::string_view kToTheMap = "until Message\nclick No_Button\nuntil LobbySceneUi\n";
constexpr std::string_view kHeldStart = "click Level_1\nuntil LevelStart\nclick Play_Button\nuntil Message\n";
constexpr std::string_view kBackToTheMap = "key Escape\nkey Escape\nuntil LobbySceneUi\n";

std::int64_t Failures(const DriverOutcome& outcome) {
    return std::ranges::count_if(outcome.log, [](const std::string& line) {
        return line.find("ma_game_end.php failed") != std::string::npos;
    });
}

/// Each start after the two failures above is held back, until the result no longer holds anything back.
std::string HeldStarts() {
    std::string script;
    for (int tries = 3; tries <= ResultOutbox::kMostFailuresAhead; ++tries) {
        script += std::string(kHeldStart) + std::string(kBackToTheMap);
    }
    return script;
}

struct Refusal {
    const char* name;
    bool isWon;
    const char* answer;
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

class ARefusedResult : public testing::TestWithParam<Refusal> {};

TEST_P(ARefusedResult, IsToldAndTheMapFollowsWithEitherButton) {
    const Refusal& row = GetParam();
    const TemporaryFolder folder;
    RunLeg(folder.Path(), "--set 'standin.faults=ma_game_end refuse 1'",
           fmt::format("{}{}{}until Message\n# shows: did not take the result of level 1\n{}\n"
                       "until LobbySceneUi\nexpect /ui [\"LobbySceneUi\"]\nexpect /player/level 1\n",
                       kSignIn, kStartLevelOne, row.isWon ? kWinning : kLosing, row.answer));
    // Answered, so it is not sent again; the level is played anew.
    RunLeg(folder.Path(), "", fmt::format("{}{}{}until LevelClear\n", kSignIn, kStartLevelOne, kWinning));
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Answer, ARefusedResult,
                         testing::Values(Refusal{"WonAndOk", true, "click Yes_Button"},
                                         Refusal{"LostAndOk", false, "click Yes_Button"},
                                         Refusal{"WonAndBack", true, "key Escape"}),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

TEST(AResultThatWaits, HoldsTheNextStartBackBeforeAnyAdvertisementAndSaysWhy) {
    const TemporaryFolder folder;
    RunLeg(folder.Path(),
           "--set 'standin.faults=ma_game_end drop 3' --set standin.backend.interstitial_level=1 "
           "--set standin.backend.interstitial_plays=0",
           fmt::format("{}{}wait 4\nclick Close_Button\n{}{}{}", kSignIn, kStartLevelOne, kWinning, kToTheMap,
                       kHeldStart) +
               R"(# shows: Level 1's result is still being sent
                  # hides: STAND-IN
                  click Yes_Button
                  expect /ui ["LobbySceneUi","LevelStart"]
                  expect /player/level 1
                  click Play_Button
                  wait 4
                  # shows: STAND-IN: Interstitial ad
                  click Close_Button
                  until ready
                  expect /player/level 2)");
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

TEST(AResultThatKeepsFailing, IsSentAtGrowingIntervalsAndNotAheadOfEveryRequest) {
    const TemporaryFolder folder;
    // Three exchanges of gems for coins, and time for two tries: after thirty seconds and sixty more.
    const DriverOutcome failing =
        RunLeg(folder.Path(), "--set 'standin.faults=ma_game_end drop' --set standin.backend.start_gems=5000",
               fmt::format("{}{}{}{}{}", kSignIn, kStartLevelOne, kWinning, kToTheMap, HeldStarts()) +
                   R"(click coin
                      until Store
                      click buy_Button
                      click buy_Button
                      click buy_Button
                      key Escape
                      wait 100)");
    EXPECT_EQ(Failures(failing), ResultOutbox::kMostFailuresAhead + 2);

    const DriverOutcome loggedIn = RunLeg(folder.Path(), "--set 'standin.faults=ma_game_end drop 1'",
                                          std::string(kSignIn) + "wait 59\n");
    EXPECT_EQ(Failures(loggedIn), 1);
    RunLeg(folder.Path(), "", std::string(kSignIn) + "expect /player/level 2\n");
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

// The win never reached the server, which still shows the level as the next to play.
TEST(AResultThatKeepsFailing, IsNotLostWhenTheLevelIsPlayedAgainMeanwhile) {
    const TemporaryFolder folder;
    RunLeg(folder.Path(), "--set 'standin.faults=ma_game_end drop'",
           fmt::format("{}{}{}{}{}{}{}{}expect /player/level 1\n", kSignIn, kStartLevelOne, kWinning,
                       kToTheMap, HeldStarts(), kStartLevelOne, kLosing, kToTheMap));
    // The server takes the win first, and so not the loss, for that play is over by then.
    RunLeg(folder.Path(), "",
           std::string(kSignIn) + "expect /ui [\"LobbySceneUi\"]\nexpect /player/level 2\n");
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

TEST(AResultKeptByAnOlderVersion, IsSentAtTheNextLogin) {
    const TemporaryFolder folder;
    RunLeg(folder.Path(), "", fmt::format("{}{}until ready\n", kSignIn, kStartLevelOne));
    const auto mid = standin::backend::Database(folder.Path() / "data" / "backend.sqlite")
                         .Number("SELECT mid FROM account");
    ASSERT_TRUE(mid);
    {
        // As the older version kept its one result.
        KeyValueStore preferences(folder.Path() / "data" / "preferences.db");
        preferences.SetString(fmt::format("GameEnd_Unanswered_{}", *mid),
                              R"({"gid":"1","result_reason":"","result":"success","score":"5000"})");
    }
    RunLeg(folder.Path(), "", std::string(kSignIn) + "expect /player/level 2\n");
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

}  // namespace
}  // namespace glacet
