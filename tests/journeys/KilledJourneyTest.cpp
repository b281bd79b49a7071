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

constexpr int kStatusAfterTheKill = 128 + SIGKILL;
constexpr std::string_view kLoggedIn = "until LobbySceneUi";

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
    const JourneyLeg leg =
        ParseJourney(Files::ReadText(JourneysDir() / (GetParam() + ".journey")).value()).at(0);
    const auto loggedIn = std::ranges::find(leg.steps, kLoggedIn, &JourneyStep::command);
    ASSERT_NE(loggedIn, leg.steps.end());
    const std::string logIn = CommandsOf({leg.steps.begin(), loggedIn + 1}) + "state\n";

    for (auto last = loggedIn + 1; last != leg.steps.end(); ++last) {
        if (ChangesNothing(*last)) continue;
        const TemporaryFolder folder;
        const DriverOutcome killed = KillDriverProcessAfter(
            folder.Path(), CommandsOf({leg.steps.begin(), last + 1}) + "state\n", leg.options);
        ASSERT_EQ(killed.exitStatus, kStatusAfterTheKill) << last->line;
        ASSERT_FALSE(killed.replies.empty()) << last->line;
        const Json& atKill = killed.replies.back();
        ASSERT_EQ(atKill.at("loading"), false) << last->line;

        const DriverOutcome restarted = RunDriverProcess(folder.Path(), leg.options, logIn);
        ASSERT_EQ(restarted.exitStatus, 0) << last->line;
        EXPECT_EQ(restarted.replies.back().at("player"), atKill.at("player"))
            << "killed after: " << last->line;
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, KilledJourney,
                         testing::Values("play/first-level", "play/out-of-moves", "lobby/gate-with-gems",
                                         "store/coins-for-gems", "store/purchases-ios"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace_if(
                                 name, [](char c) { return c == '/' || c == '-'; }, '_');
                             return name;
                         });

}  // namespace
}  // namespace glacet
