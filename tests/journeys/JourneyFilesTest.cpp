// Runs every .journey file below this folder against the real program, each from a fresh data folder.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/ContentErrors.h"
#include "support/JourneyScript.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

// Names are paths relative to the journeys folder without their extension, so
// play/first-level.journey gives "play/first-level". Directory iteration has no fixed order, and
// sorting gives every run the same sequence of tests.
std::vector<std::string> JourneyNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(JourneysDir())) {
        if (entry.path().extension() != ".journey") continue;
        names.push_back(entry.path().lexically_relative(JourneysDir()).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

// Asking a span for more elements than it holds is undefined, hence the min: a log of 12 lines is
// shown whole.
std::string Tail(std::span<const std::string> log) {
    constexpr std::size_t kLines = 40;
    return fmt::format("\nThe log ends:\n{}", fmt::join(log.last(std::min(kLines, log.size())), "\n"));
}

void Travel(const JourneyLeg& leg, const std::filesystem::path& folder) {
    std::string input;
    for (const JourneyStep& step : leg.steps) input += step.command + '\n';
    const DriverOutcome outcome = RunDriverProcess(folder, leg.options, input);

    EXPECT_THAT(ContentErrorsIn(outcome.log), testing::IsEmpty());
    // Replies are matched to steps by position alone, so the first missing or wrong one ends the
    // leg; judging the later ones would tell nothing.
    for (std::size_t i = 0; i < leg.steps.size(); ++i) {
        ASSERT_LT(i, outcome.replies.size()) << "No reply to: " << leg.steps[i].line << Tail(outcome.log);
        ASSERT_TRUE(leg.steps[i].Judge(outcome.replies[i])) << "at step " << i + 1;
    }
    ASSERT_EQ(outcome.exitStatus, 0) << Tail(outcome.log);
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, Passes) {
    // All legs of a journey share this folder, so a later leg starts on what the earlier ones
    // saved.
    const TemporaryFolder folder;
    for (const JourneyLeg& leg :
         ParseJourney(Files::ReadText(JourneysDir() / (GetParam() + ".journey")).value())) {
        // A failed ASSERT only returns from Travel itself; this wrapper stops the remaining legs
        // too.
        ASSERT_NO_FATAL_FAILURE(Travel(leg, folder.Path()));
    }
}

// GoogleTest accepts only letters, digits and underscores here, so "play/first-level" becomes
// "play_first_level".
std::string TestNameOf(const testing::TestParamInfo<std::string>& journey) {
    return ReplaceAll(ReplaceAll(journey.param, "/", "_"), "-", "_");
}

INSTANTIATE_TEST_SUITE_P(File, Journey, testing::ValuesIn(JourneyNames()), TestNameOf);

}  // namespace
}  // namespace glacet
