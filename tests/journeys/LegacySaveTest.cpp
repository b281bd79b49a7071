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

    // The first upload is lost on the way, and the account starts afresh. The player did not ask for it, and
    // is not told while the login goes on.
    const std::vector<std::string> lost =
        RunLeg(
            folder.Path(),
            "--set 'standin.faults=make_device_data drop 1' --set 'standin.network.held=ma_get_user_data 3'",
            "until TitleSceneUi\nclick Start_Button\nclick guestLogin_Btn\nwait 1\n"
            "expect /ui [\"TitleSceneUi\"]\nuntil LobbySceneUi\n"
            R"(expect /player {"level": 1, "coin": 3000, "gem": 50})")
            .log;
    EXPECT_EQ(UploadsIn(lost), 1U);

    // The next login sends it again, and the lobby shows the old progress with its stars.
    const std::vector<std::string> taken = RunLeg(folder.Path(), "",
                                                  "# include: common/guest\n"
                                                  R"(expect /player {"level": 3, "coin": 4321, "gem": 87})"
                                                  "\n# shows: 4/16")
                                               .log;
    EXPECT_THAT(taken,
                testing::Contains(testing::HasSubstr(
                    R"(SyncData : {"coin":4321,"credit":87,"history":[{"level":1,"score":9000,"star":3},)"
                    R"({"level":2,"score":0,"star":1}]})")));
    EXPECT_EQ(UploadsIn(taken), 1U);

    const std::vector<std::string> later = RunLeg(folder.Path(), "",
                                                  "# include: common/guest\n"
                                                  R"(expect /player {"level": 3, "coin": 4321, "gem": 87})")
                                               .log;
    EXPECT_EQ(UploadsIn(later), 0U);
}

}  // namespace
}  // namespace glacet
