/*
 * Starts the real driver program as a separate process and checks what can be seen from outside:
 * its replies, log, exit status, screenshots and data folder. Tests that need a history run the
 * program several times in the same temporary folder, so that a later run finds what an earlier
 * one left. Exit status 0 means that all went well, 1 that a command failed, and 2 that the
 * program could not start with its options.
 */
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/storage/Files.h"
#include "support/JourneyScript.h"
#include "support/JourneyTest.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DriverProgram, AnswersEveryCommandAndExitsWithOneAfterAFailure) {
    const TemporaryFolder folder;
    const DriverOutcome outcome =
        RunDriverProcess(folder.Path(), {}, "# a comment\n\nfly\n  wait 0.1\nstate");

    // Five lines give three replies, as the comment and the blank line are not answered. The
    // unknown command does not stop those after it, and the last line counts without a newline at
    // its end.
    ASSERT_EQ(outcome.replies.size(), 3u);
    EXPECT_EQ(DumpJson(outcome.replies[0]), R"({"ok":false,"error":"there is no command fly"})");
    EXPECT_EQ(DumpJson(outcome.replies[1]), R"({"ok":true})");
    EXPECT_EQ(DumpJson(outcome.replies[2]),
              R"({"ok":true,"app":"None","ui":[],"loading":false,"player":null,"board":null})");
    EXPECT_EQ(outcome.exitStatus, 1);
}

TEST(DriverProgram, SaysOnOneLineWhatIsWrongWithItsOptions) {
    const TemporaryFolder folder;
    // The file is valid JSON but no object, which one case needs. Another uses it as a parent
    // folder, which a file cannot be.
    folder.Write("list.json", "[1]");
    const std::pair<const char*, const char*> cases[] = {
        {"--colour blue", "--colour"},
        {"--platform toaster", "toaster"},
        {"--screen 720", "WxH"},
        {"--screen 0x1280", "WxH"},
        {"--seed many", "many"},
        {"--scene Nowhere", "Nowhere"},
        {"--scene ../Prefabs/Core/UiRoot", "no scene"},
        {"--config none.json", "none.json"},
        {"--config list.json", "not a JSON object"},
        {"--set game_server", "KEY=VALUE"},
        {"--set game_servre=x", "game_servre"},
        {"--set standin.consent.required=perhaps", "true or false"},
        {"--set standin.backend.start_level=high", "start_level"},
        {"--set 'standin.faults=ma_ explode'", "standin.faults"},
        {"--set standin.network.delay_share=1.5", "delay_share"},
        {"--set 'standin.network.held=ma_game_end soon'", "standin.network.held"},
        {"--data-dir list.json/data", "data folder"},
    };
    for (const auto& [options, named] : cases) {
        const DriverOutcome outcome = RunDriverProcess(folder.Path(), SplitOptions(options), "state");
        EXPECT_EQ(outcome.exitStatus, 2) << options;
        // The matcher stands for the whole log, so a second line fails the case even if the first
        // is right.
        EXPECT_THAT(outcome.log, ElementsAre(HasSubstr(named))) << options;
    }
}

/// A copy of the game in this process, and the program started beside it.
using HeldDataFolder = JourneyTest;

TEST_F(HeldDataFolder, ASecondCopySaysSoOnOneLineAndLeavesTheFirstAlone) {
    const TemporaryFolder beside;
    // The path is handed over whole because the second program runs in another folder, where a
    // relative one would lead elsewhere.
    const std::vector<std::string> onTheSameFolder{"--data-dir", dataFolder.Path().string()};
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi\nclick Start_Button\nclick guestLogin_Btn"));

    // This starts while the first copy is still logging in. The purchase afterwards shows that the
    // first copy's session and data came through untouched.
    const DriverOutcome second = RunDriverProcess(beside.Path(), onTheSameFolder, "state");
    EXPECT_EQ(second.exitStatus, 2);
    EXPECT_THAT(second.log, ElementsAre(HasSubstr("in use by another copy")));
    EXPECT_THAT(second.replies, testing::IsEmpty());

    ASSERT_TRUE(
        Drive("until LobbySceneUi\nclick gem\nclick buy_Button\nclick Buy_Button\nexpect /player/gem 550"));
    Quit();
    // The same options work once the first copy has quit, so its hold on the folder ends with it.
    const DriverOutcome after = RunDriverProcess(beside.Path(), onTheSameFolder, "until TitleSceneUi");
    EXPECT_EQ(after.exitStatus, 0);
}

TEST(DriverProgram, TheSameSeedAndScriptGiveTheSameScreenshot) {
    // Each run gets a fresh folder, so nothing saved by the first can change what the second
    // draws.
    const auto shotsOfARun = [] {
        const TemporaryFolder folder;
        const auto script = "wait 0.2\nshot splash.png\nuntil TitleSceneUi\nwait 1.3\nshot title.png";
        EXPECT_EQ(RunDriverProcess(folder.Path(), {"--seed", "7"}, script).exitStatus, 0);
        return std::pair(Files::Read(folder.Path() / "splash.png"), Files::Read(folder.Path() / "title.png"));
    };
    const auto shots = shotsOfARun();
    // The two pictures of one run must differ. Otherwise two blank or unread files would pass for
    // a perfect match.
    EXPECT_TRUE(shots.first != shots.second);
    EXPECT_TRUE(shots == shotsOfARun());
}

TEST(DriverProgram, AKilledProcessLosesNothingThatTheServerHadConfirmed) {
    // The shell reports a process ended by a signal as 128 plus the signal's number, here 128 + 9
    // = 137.
    constexpr int kKilledStatus = 128 + SIGKILL;
    const std::string logIn =
        "until TitleSceneUi\nclick Start_Button\nclick guestLogin_Btn\nuntil LobbySceneUi\n";
    const std::string startLevel = "click Level_1\nclick Play_Button\nuntil ready\n";
    const TemporaryFolder folder;
    std::vector<Json> atLogin;
    std::vector<Json> atKill;
    // Four runs share the folder: a purchase, a level broken off after one move, a level won, and
    // a last one with no steps of its own, which just reads back what the third left.
    for (const std::string& steps :
         {std::string("click gem\nclick buy_Button\nclick Buy_Button\n"), startLevel + "play 1\n",
          startLevel + "play\nuntil LevelClear\n", std::string()}) {
        const DriverOutcome outcome =
            KillDriverProcessAfter(folder.Path(), logIn + "state\n" + steps + "state\n");
        ASSERT_EQ(outcome.exitStatus, kKilledStatus) << steps;
        for (const Json& reply : outcome.replies) ASSERT_EQ(reply.at("ok"), true) << steps << reply;
        // Replies count from zero, so the number of commands in the login is the index of the
        // state asked for right after it: four lines, reply 4.
        atLogin.push_back(outcome.replies.at(std::ranges::count(logIn, '\n')).at("player"));
        atKill.push_back(outcome.replies.back().at("player"));
    }

    // What a run finds after logging in must equal the last state before the kill of the run
    // before it. The first run has none to compare with.
    for (std::size_t run = 1; run < atLogin.size(); ++run) EXPECT_EQ(atLogin[run], atKill[run - 1]) << run;
    EXPECT_EQ(atLogin.back().at("gem"), 550);
    EXPECT_EQ(atLogin.back().at("level"), 2);
}

TEST(DriverProgram, AKilledProcessKeepsInOrderWhatTheAnalyticsEndpointRefusedAndSendsItNextTime) {
    constexpr int kKilledStatus = 128 + SIGKILL;
    const TemporaryFolder folder;
    // Reads the names of the events waiting on disk. A file that is missing or broken becomes a
    // string, whose lookup below throws, so it cannot pass for an empty queue.
    const auto queued = [&folder] {
        std::vector<std::string> names;
        const Json queue =
            ParseJson(Files::ReadText(folder.Path() / "data/AppEventRestore.json").value_or(""))
                .value_or(Json("unreadable"));
        for (const Json& entry : queue) names.push_back(entry.at("EventData").at("ev_name"));
        return names;
    };
    // The endpoint answers 500 to everything in this run, and the wait at the end leaves time for
    // the events to be tried and put on disk before the kill.
    const DriverOutcome refused = KillDriverProcessAfter(folder.Path(),
                                                         "until TitleSceneUi\nclick Start_Button\n"
                                                         "click guestLogin_Btn\nuntil LobbySceneUi\n"
                                                         "click Level_1\nclick Play_Button\nuntil ready\n"
                                                         "click setting_Button\nclick Quit_Button\nwait 3\n",
                                                         {"--set", "standin.faults=/analytics 500"});
    ASSERT_EQ(refused.exitStatus, kKilledStatus);
    for (const Json& reply : refused.replies) ASSERT_EQ(reply.at("ok"), true) << reply;
    EXPECT_THAT(queued(), ElementsAre("registered", "level_quit"));

    // Without the fault the queue drains from the title screen on, with no new login. The emptied
    // file must be on disk before this run is killed as well.
    const DriverOutcome sent = KillDriverProcessAfter(folder.Path(), "until TitleSceneUi\nwait 3\n");
    ASSERT_EQ(sent.exitStatus, kKilledStatus);
    EXPECT_THAT(queued(), testing::IsEmpty());
}

TEST(DriverProgram, TheVideoModuleIsLoadedOnlyWhenAVideoIsFirstPrepared) {
    // Each line of the memory map ends in the path of the mapped file, so a loaded module shows up
    // by its name.
    const auto isLoaded = [](const DriverOutcome& outcome) {
        return std::ranges::any_of(
            outcome.mapped, [](const std::string& line) { return line.ends_with("/glacet_video.so"); });
    };
    const TemporaryFolder folder;
    const DriverOutcome title = KillDriverProcessAfter(folder.Path(), "until TitleSceneUi\nwait 1\n");
    // An empty map would also contain no video module, and the check below would then prove
    // nothing.
    ASSERT_FALSE(title.mapped.empty());
    EXPECT_FALSE(isLoaded(title));

    const DriverOutcome played = KillDriverProcessAfter(
        folder.Path(), "wait 0.5\nclick Initialize_Button\nclick LoadReward_Button\nwait 0.2\n",
        {"--scene", "CrossPromotionSample", "--set", "standin.backend.promotion=video"});
    EXPECT_TRUE(isLoaded(played));
}

}  // namespace
}  // namespace glacet
