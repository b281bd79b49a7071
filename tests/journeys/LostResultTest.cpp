// The server fails to answer a level's result, and the player carries on with the buttons on the screen.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

constexpr std::string_view kPlayFirstLevel =
    "# include: common/guest\nclick Level_1\nuntil LevelStart\nclick Play_Button\nuntil InGameStart\n"
    "until ready\n";
constexpr std::string_view kWin = "play\n";
// One move is left and then played, which brings up the offer to continue; closing that offer
// makes the level lost.
constexpr std::string_view kLose = "console setmove 1\nplay 1\nuntil InGameContinue\nclick Close_Button\n";
constexpr std::string_view kFailure = "until Message\n# shows: Connection Failed\n";
// Next opens the start of the following level, and Escape closes it again so that the map is left
// with nothing over it.
constexpr std::string_view kAfterWin = "until LevelClear\nclick Next_Button\nuntil LevelStart\nkey Escape\n";
constexpr std::string_view kAfterLoss = "until LevelFail\nclick Close_Button\n";
// "state" has to come last, since PlayerAtTheEnd reads the final reply.
constexpr std::string_view kOnTheMap = "until LobbySceneUi\nexpect /ui [\"LobbySceneUi\"]\nstate\n";
constexpr std::string_view kLogIn = "# include: common/guest\nexpect /ui [\"LobbySceneUi\"]\nstate\n";

struct LostResult {
    const char* name;
    /// What spoils the exchanges of the first run.
    const char* settings;
    bool isWon;
    /// Tries after the first, each of which fails but the last, unless the player gives up.
    int retries;
    bool givesUp;
    /// The first login after the level sends the result in vain as well.
    bool failsAtNextLogin = false;
};

// Writes the script for a run with or without faults. Both take the same buttons once the result
// is accepted, so the unspoilt run can serve as the yardstick for the other.
std::string PlayedLevel(const LostResult& row, bool isSpoilt) {
    std::string script(kPlayFirstLevel);
    script += row.isWon ? kWin : kLose;
    if (isSpoilt) {
        script += kFailure;
        for (int retry = 1; retry <= row.retries; ++retry) {
            script += "click Yes_Button\n";
            // The last retry is followed by a failure only if the player gives up. SeveralInARow
            // has 4 retries: the first try and retries 1 to 3 fail, which uses up its 2 + 1 + 1
            // faults, and the fourth gets through.
            if (retry < row.retries || row.givesUp) script += kFailure;
        }
        // Giving up leads straight to the map, without the screens for a level cleared or failed.
        if (row.givesUp) return script + "click No_Button\n" + std::string(kOnTheMap);
    }
    return script + std::string(row.isWon ? kAfterWin : kAfterLoss) + std::string(kOnTheMap);
}

// Calling back() on an empty vector is undefined, so a run without replies yields a null value
// instead.
Json PlayerAtTheEnd(const DriverOutcome& outcome) {
    return outcome.replies.empty() ? Json() : outcome.replies.back().at("player");
}

void PrintTo(const LostResult& row, std::ostream* out) {
    *out << row.name;
}

class ALostResult : public testing::TestWithParam<LostResult> {};

TEST_P(ALostResult, CountsOnceAndTheMapIsReachedWithTheOrdinaryButtons) {
    const LostResult& row = GetParam();
    const TemporaryFolder unspoilt;
    // The same level is played without faults in a folder of its own, and its final player is what
    // the spoilt run has to arrive at.
    const Json wanted = PlayerAtTheEnd(RunLeg(unspoilt.Path(), "", PlayedLevel(row, false)));
    ASSERT_EQ(wanted.at("level"), row.isWon ? 2 : 1);

    const TemporaryFolder folder;
    const std::string settings = fmt::format("--set '{}'", row.settings);
    const Json atTheEnd = PlayerAtTheEnd(RunLeg(folder.Path(), settings, PlayedLevel(row, true)));
    // After giving up, the server may not have the result yet, so the player is compared only
    // after the login without faults below.
    if (!row.givesUp) {
        EXPECT_EQ(atTheEnd, wanted);
    }
    // The lobby shows with nothing over it.
    if (row.failsAtNextLogin) RunLeg(folder.Path(), settings, kLogIn);

    EXPECT_EQ(PlayerAtTheEnd(RunLeg(folder.Path(), "", kLogIn)), wanted);
    // With "lose" the server has acted although its answer went missing, so it gets the same
    // result again and must still record one end.
    EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
}

// CutShort gives up with 0 retries: the loop is skipped and the first failure is answered with No.
// NoAnswer uses a long hold in place of a fault, and as a hold has no count, it spoils the next
// login too.
INSTANTIATE_TEST_SUITE_P(
    Fault, ALostResult,
    testing::Values(
        LostResult{"HttpError", "standin.faults=ma_game_end 500 1", true, 1, false},
        LostResult{"Rubbish", "standin.faults=ma_game_end rubbish 1", false, 1, false},
        LostResult{"CutShort", "standin.faults=ma_game_end cut 1", false, 0, true},
        LostResult{"LostAfterTheServerActed", "standin.faults=ma_game_end lose 1", true, 1, false},
        LostResult{"LostAndGivenUp", "standin.faults=ma_game_end lose 2", true, 0, true},
        LostResult{"NeverArrived", "standin.faults=ma_game_end drop 1", false, 1, false},
        LostResult{"NoAnswer", "standin.network.held=ma_game_end 100", true, 1, true, true},
        LostResult{"SeveralInARow", "standin.faults=ma_game_end 503 2;ma_game_end drop 1;ma_game_end lose 1",
                   true, 4, false},
        LostResult{"AnOutage", "standin.faults=ma_game_end drop", false, 2, true, true}),
    [](const testing::TestParamInfo<LostResult>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glacet
