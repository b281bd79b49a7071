// The program is killed after each step of a journey, and started again on what it left behind.
#include <algorithm>
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/storage/Files.h"
#include "support/JourneyScript.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

// The shell's convention for a process ended by a signal: SIGKILL is 9, so 137 is expected. Any
// other status means that the program ended before the kill or in another way.
constexpr int kStatusAfterTheKill = 128 + SIGKILL;
constexpr std::string_view kLoggedIn = "until LobbySceneUi";

// A kill after a step that only looks would repeat the case of the step before it, at the cost of
// two more runs. The prefix test is there because "expect" carries arguments.
bool ChangesNothing(const JourneyStep& step) {
    return step.command.starts_with("expect") || step.command == "texts" || step.command == "state";
}

std::string CommandsOf(std::span<const JourneyStep> steps) {
    std::string input;
    for (const JourneyStep& step : steps) input += step.command + '\n';
    return input;
}

class KilledJourney : public testing::TestWithParam<std::string> {};

TEST_P(KilledJourney, LosesNothingThatTheServerHadConfirmed) {
    // Only the first leg is used; at(0) throws if the journey has none.
    const JourneyLeg leg =
        ParseJourney(Files::ReadText(JourneysDir() / (GetParam() + ".journey")).value()).at(0);
    const auto loggedIn = std::ranges::find(leg.steps, kLoggedIn, &JourneyStep::command);
    ASSERT_NE(loggedIn, leg.steps.end());
    // The restart repeats the steps up to and including the first arrival in the lobby. The added
    // "state" makes the last reply the one that describes the player.
    const std::string logIn = CommandsOf({leg.steps.begin(), loggedIn + 1}) + "state\n";

    // Each pass replays the journey from its beginning in a new folder, one step further than the
    // pass before, so no kill builds on the remains of another.
    for (auto last = loggedIn + 1; last != leg.steps.end(); ++last) {
        if (ChangesNothing(*last)) continue;
        const TemporaryFolder folder;
        const DriverOutcome killed = KillDriverProcessAfter(
            folder.Path(), CommandsOf({leg.steps.begin(), last + 1}) + "state\n", leg.options);
        ASSERT_EQ(killed.exitStatus, kStatusAfterTheKill) << last->line;
        ASSERT_FALSE(killed.replies.empty()) << last->line;
        const Json& atKill = killed.replies.back();
        // With an exchange still under way the player could change after this snapshot, and
        // comparing it with the restart would prove nothing.
        ASSERT_EQ(atKill.at("loading"), false) << last->line;

        const DriverOutcome restarted = RunDriverProcess(folder.Path(), leg.options, logIn);
        ASSERT_EQ(restarted.exitStatus, 0) << last->line;
        const Json& player = restarted.replies.back().at("player");
        // Without the result screen nothing is outstanding, so the whole player must come back
        // exactly as it was, not just the three values compared below.
        if (std::ranges::count(atKill.at("ui"), Json("InGameResult")) == 0) {
            EXPECT_EQ(player, atKill.at("player")) << "killed after: " << last->line;
            continue;
        }
        // The level had ended, and its result was kept: whatever it earned has come at the restart.
        for (const char* what : {"level", "coin", "gem"}) {
            // Equality would be too strict here: a win may show level 1 at the kill and level 2
            // after the restart.
            EXPECT_GE(player.at(what), atKill.at("player").at(what))
                << what << ", killed after: " << last->line;
        }
    }
}

// The program dies while the result's reply is on its way, whether the server has carried it out or not.
TEST(KilledJourneyDuringTheResult, LosesNeitherAClearNorAFailure) {
    // The parsed legs are temporaries that live until the end of this statement, which is enough
    // because CommandsOf copies the commands into its own string.
    const std::string play = CommandsOf(
        ParseJourney("# include: common/guest\nclick Level_1\nclick Play_Button\nuntil ready").at(0).steps);
    constexpr std::string_view kWin = "play\n";
    constexpr std::string_view kLose =
        "console setmove 1\nplay 1\nuntil InGameContinue\nclick Close_Button\n";
    // The level is the one expected after the restart: 2 for a win and 1 for a loss, whether or
    // not the request was dropped.
    const struct {
        std::string_view ending;
        const char* faults;
        int level;
    } cases[] = {
        {kWin, "", 2}, {kLose, "", 1}, {kWin, "ma_game_end drop", 2}, {kLose, "ma_game_end drop", 1}};

    for (const auto& [ending, faults, level] : cases) {
        SCOPED_TRACE(fmt::format("{}with faults: {}", ending, faults));
        const TemporaryFolder folder;
        // The hold of 10 outlasts the wait of 3, so the kill comes while the reply is still
        // pending, which the check of "loading" confirms.
        const DriverOutcome killed = KillDriverProcessAfter(
            folder.Path(), play + std::string(ending) + "until InGameResult\nwait 3\nstate\n",
            {"--set", "standin.network.held=ma_game_end 10", "--set",
             fmt::format("standin.faults={}", faults)});
        ASSERT_EQ(killed.exitStatus, kStatusAfterTheKill);
        ASSERT_EQ(killed.replies.back().at("loading"), true);
        // Even a won level still counts as unplayed here, because no reply has arrived.
        ASSERT_EQ(killed.replies.back().at("player").at("level"), 1);

        const DriverOutcome restarted = RunLeg(folder.Path(), "", "# include: common/guest\nstate");
        EXPECT_EQ(restarted.replies.back().at("player").at("level"), level);
        // A result that the server had already carried out must not be recorded a second time when
        // the restart sends it again.
        EXPECT_EQ(RecordedEnds(folder.Path(), 1), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, KilledJourney,
                         testing::Values("play/first-level", "play/out-of-moves", "lobby/gate-with-gems",
                                         "store/coins-for-gems", "store/purchases-ios"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // Slashes and hyphens are not allowed in test names, so
                             // "store/coins-for-gems" runs as "store_coins_for_gems".
                             std::ranges::replace_if(
                                 name, [](char c) { return c == '/' || c == '-'; }, '_');
                             return name;
                         });

}  // namespace
}  // namespace glacet
