// A player of the older version, which kept its progress on the device, logs in to the real program.
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/storage/KeyValueStore.h"
#include "support/JourneyScript.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

constexpr std::string_view kUploadLine = "SyncData : ";

/// Runs the journey's only leg in `folder` and checks each of its steps; gives the log.
std::vector<std::string> RunLeg(const std::filesystem::path& folder, std::string_view options,
                                std::string_view script) {
    const std::vector<JourneyLeg> legs = ParseJourney(fmt::format("# options: {}\n{}", options, script));
    std::string input;
    for (const JourneyStep& step : legs.at(0).steps) input += step.command + '\n';
    const DriverOutcome outcome = RunDriverProcess(folder, legs[0].options, input);
    for (std::size_t i = 0; i < legs[0].steps.size(); ++i) {
        if (i >= outcome.replies.size()) {
            ADD_FAILURE() << "No reply to: " << legs[0].steps[i].line;
            break;
        }
        EXPECT_TRUE(legs[0].steps[i].Judge(outcome.replies[i])) << "at step " << i + 1;
    }
    EXPECT_EQ(outcome.exitStatus, 0);
    return outcome.log;
}

std::size_t UploadsIn(const std::vector<std::string>& log) {
    return std::ranges::count_if(
        log, [](const std::string& line) { return line.find(kUploadLine) != std::string::npos; });
}

TEST(LegacySave, IsUploadedUntilTheServerHasItAndNotAfterwards) {
    const TemporaryFolder folder;
    {
        std::filesystem::create_directories(folder.Path() / "data");
        KeyValueStore save(folder.Path() / "data" / "preferences.db");
        const std::map<std::string, int> values{{"b_saved", 1}, {"max_level", 3}, {"coinCnt", 4321},
                                                {"gemCnt", 87}, {"1star", 3},     {"1score", 9000},
                                                {"2star", 1},   {"3star", 2}};
        for (const auto& [key, value] : values) save.SetInt(key, value);
    }

    // The first upload is lost on the way, and the account starts afresh.
    const std::vector<std::string> lost =
        RunLeg(folder.Path(), "--set 'standin.faults=make_device_data drop 1'",
               "# include: common/guest\n"
               R"(expect /player {"level": 1, "coin": 3000, "gem": 50})");
    EXPECT_EQ(UploadsIn(lost), 1U);

    // The next login sends it again, and the lobby shows the old progress with its stars.
    const std::vector<std::string> taken = RunLeg(folder.Path(), "",
                                                  "# include: common/guest\n"
                                                  R"(expect /player {"level": 3, "coin": 4321, "gem": 87})"
                                                  "\n# shows: 4/16");
    EXPECT_THAT(taken,
                testing::Contains(testing::HasSubstr(
                    R"(SyncData : {"coin":4321,"credit":87,"history":[{"level":1,"score":9000,"star":3},)"
                    R"({"level":2,"score":0,"star":1}]})")));
    EXPECT_EQ(UploadsIn(taken), 1U);

    const std::vector<std::string> later = RunLeg(folder.Path(), "",
                                                  "# include: common/guest\n"
                                                  R"(expect /player {"level": 3, "coin": 4321, "gem": 87})");
    EXPECT_EQ(UploadsIn(later), 0U);
}

}  // namespace
}  // namespace glacet
