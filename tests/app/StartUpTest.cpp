/*
 * Launches the app with various settings and checks the way to the title screen: the splash, the
 * consent steps, the layering of settings, slow replies and the virtual clock. Each test passes
 * command-line options to Launch, drives the app with a script in game time, and reads the result
 * from the log, the settings or the clock. Some launch more than once in a test, because what they
 * check is how one run affects the next.
 */
#include <fmt/format.h>

#include "framework/app/ConsentManager.h"
#include "platform/core/Clock.h"
#include "support/JourneyTest.h"

namespace glacet {
namespace {

using StartUp = JourneyTest;

TEST_F(StartUp, ShowsTheSplashAndThenTheTitle) {
    Launch();
    ASSERT_TRUE(Drive(R"(wait 1
                         expect /app "None"
                         until TitleSceneUi 1
                         expect /ui ["TitleSceneUi"])"));
    EXPECT_TRUE(ConsentManager::CanRequestAds());
    EXPECT_EQ(log.Count("[Init] PlayState"), 1);
    EXPECT_EQ(log.Count("Request App Tracking Transparency (ATT)"), 1);
}

// A failure at any of the three consent steps must not keep the player from the title. It is
// logged once, and ads stay off because consent was required and never given.
TEST_F(StartUp, GoesOnWhicheverStepOfConsentFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"update", "Failed to get the consent info: "},
        {"load", "Failed to load the form: "},
        {"show", "Failed to gather the consent: "},
    };
    for (const auto& [step, line] : cases) {
        Launch(fmt::format("--set standin.consent.required=true --set standin.consent.fail={}", step));
        EXPECT_TRUE(Drive("until TitleSceneUi 3")) << step;
        EXPECT_EQ(log.Count(line), 1) << step;
        EXPECT_FALSE(ConsentManager::CanRequestAds()) << step;
    }
}

// The second run needs the consent button as much as the first: if the earlier consent still held,
// the click in the script would find no button and the run would fail.
TEST_F(StartUp, AsksAgainOnceConsentHasBeenReset) {
    for (int run = 0; run < 2; ++run) {
        Launch("--set standin.consent.required=true");
        ASSERT_TRUE(Drive("wait 2\n click Consent_Button\n until TitleSceneUi 1"));
        EXPECT_TRUE(ConsentManager::CanRequestAds());
        ConsentManager::ResetConsent();
    }
}

TEST_F(StartUp, LaysSettingsOverEachOtherAndServesOnlyTheEmptyServers) {
    dataFolder.Write("my.json", R"({"graph_url": "graph.test", "app": {"version": "8"}, "screen.dpi": 160})");
    // The option is split at its first equals sign, so the value is 9=nine, and it wins over the 8
    // from the file. In the file, a nested app object and a flat screen.dpi key both end up as
    // dotted names.
    Launch(fmt::format("--set app.version=9=nine --config {}", (dataFolder.Path() / "my.json").string()));

    const Settings& settings = Settings::Current();
    EXPECT_EQ(settings.String("app.version"), "9=nine");
    EXPECT_EQ(settings.Int("screen.dpi"), 160);
    EXPECT_EQ(settings.String("graph_url"), "graph.test");
    EXPECT_EQ(settings.String("game_server"), Backend().Urls().at("game_server"));
}

TEST_F(StartUp, ASlowNetworkHoldsRepliesBackInGameTime) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi 2"));
    // Every reply comes after up to an hour, and the game server's time out long before.
    Launch("--set standin.network.delay_share=1 --set standin.network.longest_delay=3600");
    // Drive returns false when an until runs out, so this expects the title not to appear in the
    // time that was enough for the launch above.
    EXPECT_FALSE(Drive("until TitleSceneUi 2"));
    ASSERT_TRUE(Drive("until Message 60\n# shows: Connection Failed"));
}

// The times must match to the second: the new run starts at the end of the last one plus the 3,600
// skipped, and launching may not use up a second itself.
TEST_F(StartUp, VirtualTimeGoesOnFromWhereTheLastRunEnded) {
    Launch();
    ASSERT_TRUE(Drive("wait 30"));
    const auto end = Clock::Current().UnixSeconds();
    Launch("--set clock.skip_seconds=3600");
    EXPECT_EQ(Clock::Current().UnixSeconds(), end + 3600);
}

}  // namespace
}  // namespace glacet
