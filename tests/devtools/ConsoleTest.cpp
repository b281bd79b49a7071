/*
 * Drives the debug console through scripted steps and checks its answers in the captured log, on
 * the screen, in files and in the advertisement manager. Commands arrive either through the script
 * step "console", which sends one line, or by opening the window with its key and typing. The
 * tests first launch the game and wait for a scene where the command has something to act on,
 * because the same line can answer differently elsewhere.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/AdvertisementEvents.h"
#include "ads/IAdvertisementManager.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/storage/Files.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using Ombrix::Ads::AdType;
using testing::HasSubstr;

class Console : public LevelJourneyTest {
protected:
    static bool IsShowing(AdType type) { return Inject<IAdvertisementManager>().IsAdsShowing(type); }

    // Looks only at the top level of the data folder, and directory iteration has no defined
    // order, so callers compare whole lists or expect a single file.
    static std::vector<std::filesystem::path> SharedLogs() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataDir())) {
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
        return files;
    }
};

TEST_F(Console, AnswersEachLineInTheLog) {
    // The screen gives 2340 / 1080 = 2.1666..., and the failing identifiers leave the gap between
    // the two spaces in the "adid" answer.
    Launch("--screen 1080x2340 --set standin.plugin.fail=all_ad_ids");
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    // The title scene has no level, so a well-formed "setmove 3" still finds no engine.
    // 99999999999 does not fit a 32-bit integer and gets the same answer as a surplus argument.
    const std::pair<const char*, const char*> cases[] = {
        {"getaspect", "Current Aspect Ratio: 2.1666"},
        {"dpi", "Current DPI: 320"},
        {"adid", "advertisingId  False "},
        {"setadtestdevice", "Didn't set the device as a test device."},
        {"setmove 3", "Can't resolve GameEngine"},
        {"setmove", "\"setmove\" takes one whole number"},
        {"showad 1 2", "\"showad\" takes one whole number"},
        {"showad 99999999999", "\"showad\" takes one whole number"},
        {"setaspect wide", "\"setaspect\" takes one number"},
        {"setaspect -2", "The aspect ratio cannot be negative."},
        {"dpi 3", "\"dpi\" takes no argument"},
        {"fly", "There is no command \"fly\""},
    };
    for (const auto& [line, answer] : cases) {
        // Two cases expect the same "showad" answer, so without clearing, the first could satisfy
        // the second.
        log.Clear();
        ASSERT_TRUE(Drive(fmt::format("console {}", line)));
        EXPECT_TRUE(log.Contains(answer)) << line;
    }
}

TEST_F(Console, OpensByItsKeyListsItsCommandsAndSharesTheLog) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    const auto before = SharedLogs();
    ASSERT_TRUE(Drive(R"(key `
        type `
        key Return
        # shows: resetconsent (no argument): Reset Consent
        click share_Button
        # shows: Kelpwick
        # shows: Device Type: Desktop
        key Escape
        key Escape
        # hides: Debug console)"));

    // Keeps the paths that were absent before the click, so text files already in the folder do
    // not count.
    std::vector<std::filesystem::path> added;
    std::ranges::copy_if(SharedLogs(), std::back_inserter(added),
                         [&](const auto& file) { return std::ranges::find(before, file) == before.end(); });
    ASSERT_THAT(added, testing::SizeIs(1));
    EXPECT_THAT(added[0].stem(), testing::MatchesRegex("..-..-....--..-..-.."));
    const std::string shared = *Files::ReadText(added[0]);
    EXPECT_THAT(shared, HasSubstr("setaspect (one number): Set aspect ratio condition for ad banner\n"));
    // The shared text ends with the line of the share command itself, so that line is logged
    // before the file is written.
    EXPECT_THAT(shared, testing::EndsWith("Share logs\n"));
}

TEST_F(Console, InTheEditorOnlyNamesTheLogFile) {
    Launch("--platform editor");
    ASSERT_TRUE(Drive("until TitleSceneUi \n key ` \n click share_Button \n # hides: Kelpwick"));
    // The file is written in the editor too: at(0) throws if there is none, and the log must give
    // its path.
    EXPECT_TRUE(log.Contains("please find the logs file in " + SharedLogs().at(0).string()));
}

TEST_F(Console, SetsTheMovesOfTheLevelAndKeepsTouchesFromItsBoard) {
    LaunchAt(1, {.moves = 9});
    ASSERT_TRUE(StartLevel());
    // The refused -1 has to leave the 30 in place. The last key opens the console over the board
    // for the taps that follow.
    ASSERT_TRUE(Drive("console setmove 30 \n console setmove -1 \n expect /board/moves 30 \n key `"));
    EXPECT_TRUE(Drive("tap 9 3 \n tap 9 4 \n expect /board/state \"Running\""));
    // Once the console is closed, zero is accepted, unlike -1, and brings up the offer to
    // continue.
    EXPECT_TRUE(Drive("key ` \n console setmove 0 \n until InGameContinue"));
}

TEST_F(Console, ShowsAndClosesAdvertisements) {
    Launch("--set standin.backend.start_level=12");
    ASSERT_TRUE(Drive("# include: common/guest \n wait 2"));
    ASSERT_TRUE(IsShowing(AdType::Banner));
    ASSERT_TRUE(Drive("console setaspect 3"));
    EXPECT_FALSE(IsShowing(AdType::Banner));
    ASSERT_TRUE(Drive("console setaspect 1.5 \n wait 1"));
    EXPECT_TRUE(IsShowing(AdType::Banner));
    std::vector<int> notShown;
    // Registered before the "showad" commands, since an answer fired earlier would be missed.
    Inject<IGameEventManager>().RegisterEvent<AdvertisementWatchedEvent>(
        this, [&](const AdvertisementWatchedEvent& answer) {
            if (!answer.Success) notShown.push_back(answer.AdEventID);
        });
    // The catalogue has no placement 99, and the facade says so.
    ASSERT_TRUE(Drive("console closebanner \n console showad 99 \n console showad 16 \n wait 1"));
    // Exactly one failure is expected, so placement 16 must not have reported one; it appears as
    // the MREC below.
    EXPECT_THAT(notShown, testing::ElementsAre(99));
    EXPECT_FALSE(IsShowing(AdType::Banner));
    EXPECT_TRUE(IsShowing(AdType::MREC));
    ASSERT_TRUE(Drive("console closemrec"));
    EXPECT_FALSE(IsShowing(AdType::MREC));
    ASSERT_TRUE(Drive("console showad 17 \n wait 0.5"));
    EXPECT_TRUE(IsShowing(AdType::Interstitial));
}

TEST_F(Console, ResetsTheConsentForTheNextStart) {
    const std::string options = "--set standin.consent.required=true";
    Launch(options);
    ASSERT_TRUE(Drive("wait 3 \n click Consent_Button \n until TitleSceneUi \n console resetconsent"));
    Launch(options);
    // With the same options as before, the click can succeed only if the consent dialog has come
    // back.
    EXPECT_TRUE(Drive("wait 3 \n click Consent_Button"));
}

TEST_F(Console, ReachesTheOtherServices) {
    Launch();
    ASSERT_TRUE(Drive(R"(# include: common/guest
        console delete
        console pmmode
        console pmprofile
        console setadtestdevice
        console mediationtool
        # shows: test device
        key Escape
        console ncp
        wait 0.5)"));
    EXPECT_TRUE(DeleteAccountData->DebugEnableWithdrawButton);
}

}  // namespace
}  // namespace glacet
