/*
 * Checks the services that talk to the device: tracking permission, advertising identifier,
 * language and push messages. Launch options choose the platform and which calls fail, and
 * injected backend faults shape the server's answers. Callbacks append to local lists, so the
 * tests see how often and in which order answers came as well as their values. Several answers
 * need the game to run on or the manager to be ticked before they arrive.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/sdk/legacy/AdvertisementIdentifier.h"
#include "framework/sdk/legacy/LanguageCode.h"
#include "framework/sdk/tracking/AppTrackingTransparencyManager.h"
#include "server/net/AppTrackingTransparencyServerRequest.h"
#include "support/JourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using DeviceServices = JourneyTest;

TEST_F(DeviceServices, TheTrackingPromptIsShownOnceAndAnsweredOnTheNextTick) {
    Launch("--platform ios --set app.version=2.1.4");
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        return Action<>(this, [&calls, name] { calls.emplace_back(name); });
    };

    AppTrackingTransparencyManager manager;
    manager.Initialize(note("initialized"));
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    EXPECT_EQ(Backend().Journal("CommonConfig.php").at(0).Field("packet_param"),
              R"({"game_index":"4","game_version":"2.1.4"})");
    // The request falls due on the third call alone; the fourth is false again.
    for (const bool isDue : {false, false, true, false}) EXPECT_EQ(manager.CountUpToRequest(), isDue);

    manager.Request(note("first"));
    manager.Request(note("second"));
    ASSERT_TRUE(Drive("click DoNotTrack_Button\n # hides: STAND-IN"));
    // The second request has been answered by now, while the first still waits although its prompt
    // was dismissed. Only Tick delivers that answer.
    EXPECT_THAT(calls, ElementsAre("initialized", "second"));
    // Two ticks, one answer: the list below holds "first" a single time.
    manager.Tick();
    manager.Tick();
    EXPECT_TRUE(manager.IsDenied());

    // A new manager under the same launch answers its initialization within the call, as no step
    // is driven in between.
    AppTrackingTransparencyManager later;
    later.Initialize(note("again"));
    EXPECT_THAT(calls, ElementsAre("initialized", "second", "first", "again"));
    EXPECT_FALSE(later.CountUpToRequest());
}

TEST_F(DeviceServices, AnUnknownAppNeverAsksToTrack) {
    Launch("--set app.identifier=com.other.app");
    AppTrackingTransparencyManager manager;
    bool isAnswered = false;
    // The request is made from inside the initialization callback, and both are answered before
    // Initialize returns. An identifier that is not known therefore leaves no caller waiting.
    manager.Initialize({this, [&] { manager.Request({this, [&] { isAnswered = true; }}); }});
    EXPECT_TRUE(isAnswered);
    EXPECT_TRUE(log.Contains("Can't find it with bundle identifier. com.other.app"));
}

TEST_F(DeviceServices, OnlyAnExplicitYesEnablesTracking) {
    Launch();
    using Kind = standin::Fault::Kind;
    // Each body serves one request, in this order, and the dropped connection takes the fifth. The
    // first shows that a 1 counts whatever the return code says; a 2, a null and text that is not
    // JSON all mean no.
    for (const char* body : {R"({"return_code":"9","return_data":{"ATT_ENABLE":1}})",
                             R"({"return_data":{"ATT_ENABLE":2}})", "null", "<"}) {
        Backend().AddFault({.path = "CommonConfig", .kind = Kind::Body, .times = 1, .body = body});
    }
    Backend().AddFault({.path = "CommonConfig", .kind = Kind::Drop});
    std::vector<bool> answers;
    for (int request = 0; request < 5; ++request) {
        AppTrackingTransparencyServerRequest::Send(
            "4", "1", {this, [&](bool isEnabled) { answers.push_back(isEnabled); }});
    }
    ASSERT_TRUE(Drive("wait 0.1"));
    // One answer per request, even for the dropped one, so a caller is not left without a reply.
    EXPECT_THAT(answers, ElementsAre(true, false, false, false, false));
}

TEST_F(DeviceServices, TheAdvertisingIdFallsBackAndIsAlwaysAnsweredOnce) {
    // With "ad_id" failing there is still an identifier, from a fallback. With all of them failing
    // the identifier is empty, but the callback still comes.
    for (const auto& [failing, hasId] :
         {std::pair{"", true}, std::pair{"ad_id", true}, std::pair{"all_ad_ids", false}}) {
        Launch(fmt::format("--set standin.plugin.fail={}", failing));
        std::vector<bool> answers;
        AdId::GetAdId({this, [&](const std::string& id, bool) { answers.push_back(!id.empty()); }});
        ASSERT_TRUE(Drive("wait 0.1"));
        // ElementsAre with one value also rejects a second answer, which a fallback could easily
        // cause.
        EXPECT_THAT(answers, ElementsAre(hasId)) << failing;
    }
}

TEST_F(DeviceServices, BothLanguageSourcesSplitTheLocale) {
    Launch("--set device.locale=ko-KR");
    const auto describe = [](const ILanguageCode& source) {
        return fmt::format("{} {} {}", source.GetLanguageCode(), source.GetCountryCode(),
                           source.GetLanguageAndCountryCode());
    };
    EXPECT_EQ(describe(AndroidLanguageCode()), "ko KR ko-KR");
    EXPECT_EQ(describe(DefaultLanguageCode()), "ko KR ko-KR");
}

TEST_F(DeviceServices, PushMessagingLogsHowItsSetUpWent) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"",
         {"RequestPermissionAsync completed", "registration token", "*** message data: text:Hi",
          "*** message raw: Hi"}},
        {"cancel", {"RequestPermissionAsync canceled."}},
        {"permission", {"RequestPermissionAsync encounted an error.", "Error.Unknown: "}},
        {"dependencies", {"UnavailableMissing"}},
    };
    for (const auto& [failing, lines] : cases) {
        // Cleared before the launch, because the messages of the set-up are written while the game
        // starts.
        log.Clear();
        Launch(fmt::format("--set standin.push.message=Hi --set standin.push.fail={}", failing));
        ASSERT_TRUE(Drive("wait 0.2"));
        for (const char* line : lines) EXPECT_EQ(log.Count(line), 1) << line;
    }
    // The log still holds the last case, in which dependencies are missing, and permission must
    // not have been requested there. That case has to stay last in the list for this check to mean
    // anything.
    EXPECT_FALSE(log.Contains("RequestPermissionAsync"));
}

}  // namespace
}  // namespace glacet
