// The SDK as an app calls it, against a server that says whatever the test wants.
#include <fmt/format.h>

#include "crosspromo/PromotionProbes.h"
#include "crosspromo/adapters/OCrossPromotionAdvertisementsService.h"
#include "crosspromo/core/CrossPromotionCallbacks.h"
#include "crosspromo/core/CrossPromotionSdk.h"
#include "platform/device/Screen.h"
#include "support/JourneyTest.h"
#include "support/ScopedVariable.h"
#include "support/SmallPictures.h"

namespace glacet::Ombrix::CrossPromotion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kKey = "GlacetAndroid001";

/// Writes down the SDK's events, such as "Reward Loaded" or "Banner NoAdData".
struct Listener final : Owner {
    // Subscribes with itself as the owner. The handlers hold this object's address, so a Listener
    // is built where it stays, and it hears only what is raised after it was built.
    Listener() {
        const auto note = [this](std::string what) {
            return [this, what](const auto&...) { heard.push_back(what); };
        };
        const auto noteError = [this](std::string what) {
            return [this, what](const AdError& error) {
                heard.push_back(what + std::string(NameOf(error.ErrorType)));
            };
        };
        CrossPromotionCallbacks->OnInitializedEvent.Add(this, note("Initialized"));
        CrossPromotionCallbacks->OnInitializeFailedEvent.Add(this, noteError("Session "));
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward}) {
            const FormatEvents events = *CrossPromotionCallbacks->Of(type);
            const std::string format = std::string(NameOf(type)) + ' ';
            events.Loaded.Add(this, note(format + "Loaded"));
            events.LoadFailed.Add(this, noteError(format));
            events.DisplayFinished.Add(this, note(format + "Finished"));
            events.DisplayClosed.Add(this, note(format + "Closed"));
            events.Fallback.Add(this, note(format + "Fallback"));
        }
    }

    /// What has come after the requests under way were answered, since the last call.
    Texts Take() {
        Runtime::Current().RunFor(0.2);
        // Empties heard as it returns it, so the next call reports only newer events; what a test
        // leaves untaken would spill into its next check.
        return std::exchange(heard, {});
    }

    Texts heard;
};

class SdkTest : public JourneyTest {
protected:
    SdkTest() {
        Launch("--scene CrossPromotionSample --set standin.backend.promotion_ratio=100");
        Runtime::Current().Frame();
        events.emplace();
    }

    void Initialize() {
        CrossPromotionSdk::Initialize(kKey, false);
        ASSERT_THAT(events->Take(), ElementsAre("Initialized"));
    }

    // Serves the body to the next matching request only; after that the server answers as usual. A
    // body that no request has used stays waiting for a later load.
    static void AnswerOnce(std::string path, std::string body) {
        Backend().AddFault(
            {.path = path, .kind = standin::Fault::Kind::Body, .times = 1, .body = std::move(body)});
    }

    static std::string Media(std::string_view file) {
        return fmt::format("{}/media/{}", Backend().Urls().at("promotion_list_server"), file);
    }

    static Json Ad(int id, std::string_view placement, std::string_view kind, std::string_view url) {
        return {{"ad_id", id},
                {"placement_type", placement},
                {"resource_type", kind},
                {"resource_url", url},
                {"landing_destination", "https://store.example/"}};
    }

    static std::string Reply(const Json& members) { return Json{{"data", members}}.dump(); }

    std::optional<Listener> events;
};

TEST_F(SdkTest, ARequestCarriesItsParametersInOrderAndEncoded) {
    // A POSIX zone is written as the time to add to reach UTC, so 3:30 lies west of Greenwich and
    // is sent as -(3 * 60 + 30) = -210 minutes.
    const ScopedVariable zone("TZ", "NST3:30");
    CrossPromotionSdk::Load(AdType::Reward);
    CrossPromotionSdk::Initialize(kKey, false);
    CrossPromotionSdk::Initialize("another", true);
    Screen::Resize(1280, 720);
    CrossPromotionSdk::Load(AdType::Reward);
    CrossPromotionSdk::Load(AdType::Reward);
    EXPECT_THAT(events->Take(), ElementsAre("Initialized", "Reward Loaded"));

    const auto requests = Backend().Journal("/v1/");
    // Three loads and two initializations come down to one session, one ad request and one record
    // of the load. The early load, the doubled one and the second key leave no trace.
    ASSERT_EQ(requests.size(), 3u);
    const std::string common =
        "device_model=PC%20[^& ]+&os_version=[^& ]+&app_version=[0-9.]+&sdk_version=1.1.0&screen_width=720&"
        "screen_height=1280&timezone_offset_minutes=-210&key=GlacetAndroid001&user_id=[0-9a-f-]{36}";
    EXPECT_THAT(requests[0].query, MatchesRegex(common));
    EXPECT_THAT(requests[1].query, MatchesRegex(common + "&ad_type=reward"));
    EXPECT_EQ(requests[2].Header("content-type"), "application/json");
    EXPECT_THAT(requests[2].body, MatchesRegex(R"(\{"device_model":.*"user_id":"[^"]+","ad_id":"301"\})"));
}

TEST_F(SdkTest, ASizeThatIsNotKnownYetIsReadAgainByTheNextRequest) {
    Screen::Resize(0, 0);
    CrossPromotionSdk::Initialize(kKey, false);
    Screen::Resize(720, 1280);
    CrossPromotionSdk::Load(AdType::Reward);
    // The session's request went out with 0 by 0. Once 720 by 1280 has been sent, turning the
    // screen to 1280 by 720 changes nothing in the next request.
    Screen::Resize(1280, 720);
    CrossPromotionSdk::Load(AdType::Banner);
    EXPECT_THAT(events->Take(), ElementsAre("Initialized", "Reward Loaded", "Banner Loaded"));

    const auto requests = Backend().Journal("/v1/");
    ASSERT_GE(requests.size(), 3u);
    EXPECT_THAT(requests[0].query, HasSubstr("&screen_width=0&screen_height=0&"));
    EXPECT_THAT(requests[1].query, HasSubstr("&screen_width=720&screen_height=1280&"));
    EXPECT_THAT(requests[2].query, HasSubstr("&screen_width=720&screen_height=1280&"));
}

TEST_F(SdkTest, AFailedSessionIsHeardByEarlierListenersAndCanBeTriedAgain) {
    Backend().AddFault({.path = "/session",
                        .kind = standin::Fault::Kind::Status,
                        .times = 1,
                        .body = fmt::format("No key {}", kKey)});
    CrossPromotionSdk::Initialize(kKey, false);
    // Joins after Initialize but before the failure arrives, and still doesn't hear it: the
    // session's outcome goes to those who were listening when Initialize was called.
    Listener latecomer;
    CrossPromotionSdk::Show(AdType::Reward);
    EXPECT_THAT(events->Take(), ElementsAre("Reward Fallback", "Session NetworkError"));
    EXPECT_THAT(latecomer.heard, ElementsAre("Reward Fallback"));
    EXPECT_TRUE(log.Contains("Message: No key ************d001"));
    EXPECT_FALSE(log.Contains(kKey));

    // A null data still opens the session, but Show falls back afterwards, even for a banner that
    // was asked for.
    AnswerOnce("/session", R"({"data":null})");
    Initialize();
    CrossPromotionSdk::Load(AdType::Banner);
    events->Take();
    CrossPromotionSdk::Show(AdType::Banner);
    EXPECT_THAT(events->Take(), ElementsAre("Banner Fallback"));
}

TEST_F(SdkTest, EachBadReplyEndsInItsErrorAndFreesTheFormat) {
    Initialize();
    const auto reward = [](std::string_view kind, std::string_view url) {
        return Reply({{"reward", Ad(7, "reward", kind, url)}});
    };
    const Json good = Ad(7, "reward", "image", Media("poster.png"));
    // Bodies that can't be read, or that give two entries the same placement_type, end as
    // NetworkResultException; an entry without a resource is NoAdData, and an unknown kind or an
    // address without a file name is NotSupportResource. The file address points at a poster among
    // the assets, so its NetworkError shows that such addresses are not read.
    const std::pair<std::string, std::string> cases[] = {
        {"", "NetworkResultEmpty"},
        {"<html>", "NetworkResultException"},
        {R"({"data":{"reward":{"ad_id":"x"}}})", "NetworkResultException"},
        {Reply({{"banner", good}, {"reward", good}}), "NetworkResultException"},
        {R"({"data":{"reward":{"ad_id":7,"placement_type":"reward"}}})", "NoAdData"},
        {reward("gif", Media("poster.png")), "NotSupportResource"},
        {reward("image", Media("..")), "NotSupportResource"},
        {reward("image", ""), "NotSupportResource"},
        {reward("image", "file://" + (DefaultAssetsDir() / "promo/poster.png").string()), "NetworkError"},
        {reward("image", Media("missing.png")), "NetworkError"},
    };
    for (const auto& [body, error] : cases) {
        AnswerOnce("/request", body);
        // A load is ignored while another of its format is under way, so a case that left the
        // format busy would leave the next one without an event.
        CrossPromotionSdk::Load(AdType::Reward);
        EXPECT_THAT(events->Take(), ElementsAre("Reward " + error)) << body;
        EXPECT_THAT(CachedFiles(), IsEmpty()) << body;
    }

    // The entry is listed under banner but its placement_type is reward, and the load succeeds:
    // the placement_type decides the format, not the member's name.
    AnswerOnce("/request", Reply({{"banner", good}}));
    CrossPromotionSdk::Load(AdType::Reward);
    EXPECT_THAT(events->Take(), ElementsAre("Reward Loaded"));
}

TEST_F(SdkTest, APictureCutShortInItsScanIsNotKeptAndAWholeOneIs) {
    Initialize();
    // The first picture is cut two bytes past kSmallJpegScanAt, so its header is still whole and a
    // look at the header alone would accept it.
    const struct {
        std::string picture;
        std::string heard;
        Texts kept;
    } cases[] = {
        {kSmallJpeg.substr(0, kSmallJpegScanAt + 2), "Reward NoAdResource", {}},
        {kSmallJpeg, "Reward Loaded", {"photo.jpg"}},
    };
    for (const auto& [picture, heard, kept] : cases) {
        AnswerOnce("/request", Reply({{"reward", Ad(7, "reward", "image", Media("photo.jpg"))}}));
        AnswerOnce("/media/photo.jpg", picture);
        CrossPromotionSdk::Load(AdType::Reward);
        Runtime::Current().RunFor(1);
        EXPECT_THAT(events->Take(), ElementsAre(heard));
        EXPECT_EQ(CachedFiles(), kept);
    }
}

TEST_F(SdkTest, ClosingDropsThePromotionWithItsFileAndLoadsTheNext) {
    Initialize();
    CrossPromotionSdk::Load(AdType::Reward);
    events->Take();
    // With a promotion ready this raises Loaded without asking the server again, and the second
    // Show is ignored while the first is on: only one loaded and one impression are recorded for
    // 301.
    CrossPromotionSdk::Load(AdType::Reward);
    CrossPromotionSdk::Show(AdType::Reward);
    CrossPromotionSdk::Show(AdType::Reward);
    CrossPromotionSdk::Close(AdType::Reward);
    Runtime::Current().RunFor(31);
    EXPECT_THAT(events->Take(), ElementsAre("Reward Loaded", "Reward Closed", "Reward Loaded"));
    EXPECT_THAT(AcceptedRecords(),
                ElementsAre("loaded 301", "postback/301/", "impression 301", "loaded 302"));
    EXPECT_THAT(CachedFiles(), ElementsAre("302-trailer.mp4"));

    Launch("--scene CrossPromotionSample");
    // Initialize itself leaves the cache folder empty: no time has been run when the folder is
    // looked at, and the file from the last run is gone.
    CrossPromotionSdk::Initialize(kKey, false);
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(SdkTest, ABannerWithAVideoFallsBackEveryTime) {
    Initialize();
    AnswerOnce("/request", Reply({{"banner", Ad(7, "banner", "video", Media("trailer.mp4"))}}));
    CrossPromotionSdk::Load(AdType::Banner);
    events->Take();
    CrossPromotionSdk::Show(AdType::Banner);
    CrossPromotionSdk::Show(AdType::Banner);
    EXPECT_THAT(events->Take(), ElementsAre("Banner Fallback", "Banner Fallback"));
    EXPECT_FALSE(CrossPromotionSdk::IsShowing(AdType::Banner) || IsVisible("AdCanvas"));
}

TEST_F(SdkTest, AReplyDoesNotReplaceThePromotionOnScreen) {
    Initialize();
    CrossPromotionSdk::Load(AdType::Reward);
    events->Take();
    CrossPromotionSdk::Show(AdType::Reward);
    // A reply may carry other formats than the one asked for. If the reward in this one took the
    // place of the reward on screen, Close might no longer reach the canvas that is up.
    AnswerOnce("/request", Reply({{"reward", Ad(7, "reward", "image", Media("poster.png"))}}));
    CrossPromotionSdk::Load(AdType::Banner);
    events->Take();
    CrossPromotionSdk::Close(AdType::Reward);
    EXPECT_FALSE(IsVisible("AdCanvas"));
}

TEST_F(SdkTest, AVideoKeepsItsShapeWhenTheScreenTurns) {
    Backend().Configure([](auto& options) { options.promotion = standin::PromotionKind::Video; });
    Initialize();
    CrossPromotionSdk::Load(AdType::Reward);
    events->Take();
    CrossPromotionSdk::Show(AdType::Reward);
    EXPECT_NEAR(Scene::Current().Find("Ad_Video")->WorldRect().width, 720, 0.5);
    Screen::Resize(1280, 720);
    // Called only for the time it lets pass, in which the layout follows the screen. The height is
    // then the limit: 720 * 720 / 1280 = 405 wide.
    events->Take();
    EXPECT_NEAR(Scene::Current().Find("Ad_Video")->WorldRect().width, 405, 0.5);
    EXPECT_NEAR(Scene::Current().Find("Ad_Video")->WorldRect().height, 720, 0.5);
}

TEST_F(SdkTest, TheAdaptersAnswerARewardOnceAndRetryABanner) {
    Backend().Configure([](auto& options) { options.promotion = standin::PromotionKind::Video; });
    Ads::OCrossPromotionAdvertisementsService service(kKey, false, Inject<IGameEventManager>(), nullptr);
    Texts answers;
    const Ads::ResultCallback answer{
        this, [&](bool success, bool canceled, Ads::AdType type) {
            answers.push_back(fmt::format("{} {} {}", NameOf(type), success, canceled));
        }};
    service.Initialize();
    for (const auto type : {Ads::AdType::Reward, Ads::AdType::Banner}) service.Register(type, "");
    service.LoadAd(Ads::AdType::Reward);
    events->Take();

    service.Show(Ads::AdType::Reward, answer, {}, {});
    // The second Show comes while the first is up and is answered with false, false. Its answer
    // stands ahead of the first one's, which comes only when the fully played video is closed.
    service.Show(Ads::AdType::Reward, answer, {}, {});
    ASSERT_TRUE(Drive("wait 6.5\nclick Close_Button\nwait 1"));
    service.Show(Ads::AdType::Reward, answer, {}, {});
    // Closed before the video's end, so the answer is canceled in place of success.
    CrossPromotionSdk::Close(AdType::Reward);
    EXPECT_THAT(answers, ElementsAre("Reward false false", "Reward true false", "Reward false true"));

    events->Take();
    ASSERT_EQ(Backend().AddFault("/request 500"), std::nullopt);
    service.LoadAd(Ads::AdType::Banner);
    Runtime::Current().RunFor(30);
    // The first load and three retries, all within the 30 seconds, each end in an error of their
    // own.
    EXPECT_EQ(events->Take(), Texts(4, "Banner NetworkError"));
}

class WithoutConfiguration : public RuntimeTest {};

TEST_F(WithoutConfiguration, InitializeAndLoadReportFailure) {
    // A folder that doesn't exist takes the SDK's configuration away; the option takes effect only
    // with the Restart after it.
    options.assetsDir = dataFolder.Path() / "no-assets";
    Restart();
    Listener events;
    CrossPromotionSdk::Initialize(kKey, false);
    CrossPromotionSdk::Load(AdType::Banner);
    CrossPromotionSdk::Show(AdType::Banner);
    CrossPromotionSdk::OpenDebugger("", kKey);
    // Initialize, Load and Show each still answer with an event, and OpenDebugger adds none.
    EXPECT_THAT(events.Take(), ElementsAre("Session NoAdData", "Banner NoAdData", "Banner Fallback"));
    EXPECT_FALSE(CrossPromotionSdk::IsInitialized());
}

}  // namespace

}  // namespace glacet::Ombrix::CrossPromotion
