// Cross-promotion as a player meets it: before a level, and in the lobby.
#include <fmt/format.h>

#include "crosspromo/PromotionProbes.h"
#include "crosspromo/list/CPM.h"
#include "crosspromo/ui/CrossPromotionVideoPlayer.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/video/VideoPlayer.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Base of the interstitial tests. LogIn puts the game at kLevel with a chosen promotion on the
// server, and PressPlay then asks for the level, which is the moment at which either the house's
// interstitial or the mediated one appears.
class HouseInterstitial : public LevelJourneyTest {
protected:
    static constexpr int kLevel = 3;

    /// Every start of a level asks for an interstitial, and the dice always choose the house's.
    void LogIn(std::string_view medium, std::string_view options = {}) {
        // The caller's options come last, and the last setting of a name wins: promotion_ratio=0
        // passed in here overrides the 100 written before it, and promotion=none overrides the
        // medium.
        LaunchAt(kLevel, {},
                 fmt::format("--set {0}.interstitial_level=1 --set {0}.interstitial_plays=1 "
                             "--set {0}.promotion_ratio=100 --set {0}.promotion={1} {2}",
                             "standin.backend", medium, options));
    }

    void PressPlay() {
        ASSERT_TRUE(OpenLevelStart());
        ASSERT_TRUE(Drive("click Play_Button"));
    }

    void ExpectMediatedAdThenLevel() {
        PressPlay();
        EXPECT_FALSE(IsVisible("HouseInterstitial"));
        ASSERT_TRUE(Drive("wait 4\nexpect /app \"Lobby\"\nclick Close_Button\nuntil ready"));
    }

    static VideoPlayer& Player() { return *Scene::Current().FindComponent<VideoPlayer>(); }
    // Needs the interstitial on screen. Close_Button is there from the start but inactive, so its
    // own flag, not its presence, tells whether the player may leave.
    static bool CanClose() {
        return Scene::Current().Find("HouseInterstitial")->Find("Close_Button")->IsActiveSelf();
    }
};

struct Medium {
    std::string name;
    std::string id;
    double seconds = 0;
};

void PrintTo(const Medium& medium, std::ostream* out) {
    *out << medium.name;
}

class EachMedium : public HouseInterstitial, public testing::WithParamInterface<Medium> {
protected:
    void SetUp() override {
        LogIn(GetParam().name);
        PressPlay();
        ASSERT_TRUE(IsVisible("HouseInterstitial"));
    }

    /// The records of a load and a show, followed by these.
    static Texts ShownThen(const Texts& names) {
        const std::string& id = GetParam().id;
        // The postback is sent without a body and so has no id after its path. For the image,
        // ShownThen({"finish"}) gives "loaded 201", "postback/201/", "impression 201", "finish
        // 201".
        Texts records{"loaded " + id, "postback/" + id + "/", "impression " + id};
        for (const std::string& name : names) records.push_back(name + ' ' + id);
        return records;
    }
};

TEST_P(EachMedium, PlaysToItsEndAndThenTheLevelStarts) {
    // Stops one second short of the end, at 29 for the image and 5 for the video, where Escape
    // must not make it closable. The further 1.2 seconds then end 0.2 past it.
    Runtime::Current().RunFor(GetParam().seconds - 1);
    ASSERT_TRUE(Drive("key Escape"));
    EXPECT_FALSE(CanClose());
    EXPECT_EQ(AcceptedRecords(), ShownThen({}));

    ASSERT_TRUE(Drive("wait 1.2"));
    EXPECT_FALSE(IsVisible("Skip_Button") || IsVisible("Sound_Button") || IsVisible("BottomGauge"));
    ASSERT_TRUE(Drive("click Close_Button\nuntil ready"));
    // The second "loaded" belongs to the next promotion, which is fetched once this one is closed;
    // a test that leaves it open sees the records end at "finish".
    EXPECT_EQ(AcceptedRecords(), ShownThen({"finish", "loaded"}));
    EXPECT_FALSE(log.Contains("GlacetAndroid001"));
    EXPECT_TRUE(log.Contains("key=************d001&"));
}

TEST_P(EachMedium, CanBeTappedAndIsSkippedInPlaceOfFinished) {
    ASSERT_TRUE(Drive("click Media_Button\nclick Media_Button"));
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre(EndsWith("puffinpost"), EndsWith("puffinpost")));
    EXPECT_TRUE(IsVisible("CircleGauge"));
    EXPECT_FALSE(IsVisible("Skip_Button"));

    // The 31 seconds after the skip outlast even the image's 30, so a finish that still came from
    // a running clock would turn up in the records next to the skip.
    ASSERT_TRUE(Drive("wait 3\nclick Skip_Button\nwait 31\nkey Escape\nuntil ready"));
    EXPECT_EQ(AcceptedRecords(), ShownThen({"click", "click", "skip", "loaded"}));
}

TEST_P(EachMedium, OnlyAVideoWaitsForTheFocus) {
    ASSERT_TRUE(Drive("wait 1"));
    Runtime::Current().SetFocus(false);
    // An image's clock runs on without the focus: 1 + 30 seconds are past its 30. A video stands
    // still at 1 second, and the 5.5 seconds after the focus returns bring it to 6.5, past its 6.
    Runtime::Current().RunFor(GetParam().seconds);
    EXPECT_EQ(CanClose(), GetParam().name == "image");

    Runtime::Current().SetFocus(true);
    Runtime::Current().RunFor(GetParam().seconds - 0.5);
    EXPECT_TRUE(CanClose());

    // Getting the focus back resumes a paused video, but must not start one that has already ended
    // or record a second finish.
    Runtime::Current().SetFocus(false);
    Runtime::Current().SetFocus(true);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(AcceptedRecords(), ShownThen({"finish"}));
}

INSTANTIATE_TEST_SUITE_P(HouseInterstitial, EachMedium,
                         testing::Values(Medium{"image", "201", 30}, Medium{"video", "202", 6}),
                         testing::PrintToStringParamName());

TEST_F(HouseInterstitial, TheServerMayMuteItAndForbidSkipping) {
    LogIn("video",
          "--set standin.backend.promotion_muted=true --set standin.backend.promotion_skip_seconds=0");
    PressPlay();
    EXPECT_TRUE(Player().IsMuted() && IsVisible("SoundOff"));
    ASSERT_TRUE(Drive("click Sound_Button\nwait 4"));
    EXPECT_TRUE(!Player().IsMuted() && IsVisible("SoundOn"));
    EXPECT_FALSE(IsVisible("CircleGauge") || IsVisible("Skip_Button"));
}

TEST_F(HouseInterstitial, FallsBackToTheMediatedAdWhenTheDiceSayNo) {
    LogIn("image", "--set standin.backend.promotion_ratio=0");
    ExpectMediatedAdThenLevel();
    EXPECT_THAT(AcceptedRecords(), ElementsAre("loaded 201"));
}

/// The trailer, whose header claims that it lasts that many thousandths of a second; its pictures still end
/// at six seconds. All ones is the header's way of saying that the length is unknown.
std::string TrailerClaiming(std::uint32_t duration) {
    std::string video = Files::Read(DefaultAssetsDir() / "promo/trailer.mp4").value();
    // After the box's name come its version and flags, two dates and its time scale, which is 1000 here.
    const std::size_t at = video.find("mvhd") + 20;
    // The duration starts 4 + 4 + 8 + 4 = 20 bytes after the start of the box's name and is stored
    // highest byte first. Three hours are 10,800,000 thousandths, written as 00 A4 CB 80.
    for (int shift = 24, index = 0; shift >= 0; shift -= 8, ++index) {
        video[at + index] = static_cast<char>(duration >> shift);
    }
    return video;
}

class EachClaimedLength : public HouseInterstitial, public testing::WithParamInterface<std::uint32_t> {
    void BeforeLogIn() override {
        Backend().AddFault(
            {.path = "/media/202", .kind = standin::Fault::Kind::Body, .body = TrailerClaiming(GetParam())});
    }
};

TEST_P(EachClaimedLength, CanBeClosedAfterAMinute) {
    LogIn("video");
    PressPlay();
    ASSERT_TRUE(IsVisible("HouseInterstitial"));
    EXPECT_NEAR(Player().Length(), GetParam() / 1000.0, 1);

    // kLongestPlayTime caps the play whatever length is claimed. One second before the cap the
    // button is still inactive, and 0.2 seconds after it the video has stopped and can be closed.
    Runtime::Current().RunFor(Ombrix::CrossPromotion::CrossPromotionVideoPlayer::kLongestPlayTime - 1);
    EXPECT_FALSE(CanClose());
    ASSERT_TRUE(Drive("wait 1.2"));
    EXPECT_TRUE(CanClose());
    EXPECT_FALSE(Player().IsPlaying());
    ASSERT_TRUE(Drive("click Close_Button\nuntil ready"));
}

constexpr std::uint32_t kThreeHours = 3 * 3600 * 1000;
constexpr std::uint32_t kUnknownLength = 0xffffffff;
INSTANTIATE_TEST_SUITE_P(HouseInterstitial, EachClaimedLength, testing::Values(kThreeHours, kUnknownLength));

struct Trouble {
    std::string name;
    std::string medium;
    std::string fault;
    std::string logged;
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class EachTrouble : public HouseInterstitial, public testing::WithParamInterface<Trouble> {};

TEST_P(EachTrouble, EndsInItsErrorAndTheLevelStillStarts) {
    LogIn(GetParam().medium, fmt::format("--set 'standin.faults={}'", GetParam().fault));
    ASSERT_TRUE(Drive("wait 40"));
    // Three failures are the first try and two more, all within the 40 seconds; a fourth would
    // fail the test just as a missing one would.
    EXPECT_EQ(log.Count("InvokeAdLoadFailedEvent / AdType: Interstitial / ErrorType: " + GetParam().logged),
              3);
    EXPECT_THAT(CachedFiles(), IsEmpty());
    ExpectMediatedAdThenLevel();
    EXPECT_THAT(AcceptedRecords(), IsEmpty());
}

// Where the trouble shows up decides its error. A cut transfer is a network error, and a download
// that arrives but is no picture is a missing resource; a bad video is noticed only when the
// player fails to get ready in time.
INSTANTIATE_TEST_SUITE_P(
    HouseInterstitial, EachTrouble,
    testing::Values(Trouble{"CutDownload", "image", "/media/201 cut", "NetworkError"},
                    Trouble{"NoPicture", "image", "/media/201 rubbish", "NoAdResource"},
                    Trouble{"NoVideo", "video", "/media/202 rubbish",
                            "TimeOutVideoPrepare / ErrorMessage: Time out to prepare video."},
                    Trouble{"AbsentServer", "image", "/v1/ drop", "NetworkError"},
                    Trouble{"NoPromotion", "none", "", "NoAdData / ErrorMessage: No advertisement data."}),
    testing::PrintToStringParamName());

TEST_F(HouseInterstitial, ASlowServerTimesOutAndHoldsNothingUp) {
    // With no promotion at login the first load comes back empty. The server is then given an
    // image to offer, but its replies are held, so a later load can end only in its own timeout.
    LogIn("image", "--set standin.backend.promotion=none");
    Backend().Configure([](auto& options) { options.promotion = standin::PromotionKind::Image; });
    HttpClient::Current().HoldReplies("/v1/request", 600);
    ExpectMediatedAdThenLevel();
    EXPECT_FALSE(log.Contains("ErrorType: NetworkError"));
    ASSERT_TRUE(Drive("wait 21"));
    EXPECT_TRUE(log.Contains("ErrorType: NetworkError / ErrorMessage: Error: Timeout"));
}

class LobbyIcon : public LevelJourneyTest {
protected:
    static Texts LoggedActions() {
        Texts actions;
        for (const standin::Request& request : Backend().Journal("log.php"))
            actions.push_back(request.Field("action"));
        return actions;
    }

    /// Launches with a list of that many entries in place of the server's own, each with the server's
    /// pictures.
    void LaunchWithList(int entries, std::string_view icon = "icon.png") {
        // Returns before the list has been asked for, so the caller can still add faults or hold
        // replies before letting time run.
        Launch();
        const std::string media = Backend().Urls().at("promotion_list_server") + "/media/";
        Json list = Json::array();
        for (int entry = 1; entry <= entries; ++entry) {
            list.push_back({{"id", std::to_string(entry)},
                            {"destination_app", "PP"},
                            {"icon_url", media + std::string(icon)},
                            {"image_url", media + "card.png"},
                            {"store_url", "https://store.example/pp"}});
        }
        Backend().AddFault({.path = "list.php", .kind = standin::Fault::Kind::Body, .body = DumpJson(list)});
    }

    static std::size_t PicturesAskedFor() {
        return Backend().Journal("/media/icon.png").size() + Backend().Journal("/media/card.png").size();
    }

    static void LogIn() {
        ASSERT_TRUE(
            Drive("until TitleSceneUi\nclick Start_Button\nclick guestLogin_Btn\nuntil LobbySceneUi"));
    }
};

TEST_F(LobbyIcon, OpensItsPictureAndTheStoreAndReportsEachStep) {
    LaunchAt(3);
    ASSERT_TRUE(
        Drive("click cp_Image\nuntil CrossPromotion\nclick CpImg_RawImage\nclick CpImg_RawImage\nwait 2"));
    EXPECT_EQ(Scene::Current().Find("CpImg_RawImage")->LocalRect().Size(), (Vec2{560, 760}));
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre(EndsWith("puffinpost"), EndsWith("puffinpost")));
    ASSERT_TRUE(Drive("click Close_Button\nexpect /ui [\"LobbySceneUi\"]"));

    EXPECT_EQ(Backend().Journal("list.php").at(0).body, "from=QV&display=all&platform=android&data=json");
    EXPECT_THAT(LoggedActions(), ElementsAre("install", "impression", "hit", "hit"));
    EXPECT_EQ(Backend().Journal("log.php").back().body,
              "id=1&origin=QV&target=PP&platform=android&action=hit&action_source=&device_key=" +
                  Device::UniqueIdentifier());
    std::string analytics;
    for (const standin::Request& request : Backend().Journal("/analytics")) analytics += request.body;
    EXPECT_THAT(analytics, testing::ContainsRegex("cross_promo_impression.*cross_promo_landed"));

    // A launch begins with a fresh journal but keeps the device's preferences. The list is asked
    // for again, and the install flag kept from before holds back a second report.
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi\nwait 1"));
    EXPECT_EQ(Backend().Journal("list.php").size(), 1u);
    EXPECT_THAT(LoggedActions(), IsEmpty());
}

TEST_F(LobbyIcon, TakesOnlyTheEntriesThatItCanShowAndFetchesTheirPicturesAFewAtATime) {
    LaunchWithList(500);
    // With the replies held, the requests that are out stay out, so the count after a second shows
    // how many go at a time: two.
    HttpClient::Current().HoldReplies("/media/", 2);
    ASSERT_TRUE(Drive("until TitleSceneUi\nwait 1"));
    EXPECT_EQ(PicturesAskedFor(), 2u);

    ASSERT_TRUE(Drive("wait 20"));
    LogIn();
    EXPECT_TRUE(IsVisible("cp_Image"));
    // The entries all name the same two files, yet the pictures are asked for again for each entry
    // taken; those beyond kMostEntries cost no request and report no install.
    EXPECT_EQ(PicturesAskedFor(), 2 * OmbrixSDK::CPM::CPM::kMostEntries);
    EXPECT_EQ(LoggedActions(), Texts(OmbrixSDK::CPM::CPM::kMostEntries, "install"));
}

TEST_F(LobbyIcon, RefusesAPictureLargerThanAnyIcon) {
    std::string oversized = Files::Read(DefaultAssetsDir() / "promo/icon.png").value();
    // Padding a real icon with zero bytes leaves its header and pixels whole, so only its size,
    // one byte over the limit, gives a reason to refuse it.
    oversized.resize(OmbrixSDK::CPM::CPM::kMostPictureBytes + 1);
    LaunchWithList(1, "oversized.png");
    Backend().AddFault({.path = "oversized.png", .kind = standin::Fault::Kind::Body, .body = oversized});
    LogIn();
    EXPECT_FALSE(IsVisible("cp_Image"));
}

TEST_F(LobbyIcon, AnEntryListedAgainAfterHundredsOfOthersSendsNoSecondInstall) {
    // Years of lists, each of entries never seen before.
    constexpr int kMet = 400;
    LaunchWithList(1);
    LogIn();
    auto& promotions = *OmbrixSDK::CPM::CPM::Instance();
    // Together with the listed entry 1 the calls for 2 to 400 make 400 installs, without hundreds
    // of launches. The list of 1 and 2 that follows brings back the very oldest.
    for (int id = 2; id <= kMet; ++id) promotions.SendLod_FirstRun(std::to_string(id), "PP");
    Runtime::Current().Frame();
    EXPECT_EQ(LoggedActions(), Texts(kMet, "install"));

    LaunchWithList(2);
    ASSERT_TRUE(Drive("until TitleSceneUi\nwait 1"));
    EXPECT_THAT(LoggedActions(), IsEmpty());
}

TEST_F(LobbyIcon, AgainstAFloodOfEntriesKeepsTheInstallFlagsOfTheLatest) {
    constexpr int kMost = OmbrixSDK::CPM::CPM::kMostInstallFlags;
    const auto flagOf = [](int id) { return "SendLod_FirstRun_" + std::to_string(id); };
    LaunchWithList(1);
    LogIn();
    // As a device keeps the entries that it has met, oldest first, once it has met that many.
    Json met = Json::array();
    for (int id = 1; id <= kMost; ++id) {
        Preferences().SetInt(flagOf(id), 1);
        met.push_back(std::to_string(id));
    }
    Preferences().SetString("SendLod_FirstRun", DumpJson(met));

    auto& promotions = *OmbrixSDK::CPM::CPM::Instance();
    // The first three ids, kMost - 2 to kMost, already have flags and send nothing. The ten new
    // ones push out the ten oldest, so 1 to 10 lose their flags and 11 is the oldest kept.
    for (int id = kMost - 2; id <= kMost + 10; ++id) promotions.SendLod_FirstRun(std::to_string(id), "PP");
    Runtime::Current().Frame();
    // The listed entry's at the title, and the ten new ones'.
    EXPECT_EQ(LoggedActions(), Texts(1 + 10, "install"));
    for (const auto& [id, isKept] : {std::pair{1, false}, {10, false}, {11, true}, {kMost + 10, true}}) {
        EXPECT_EQ(Preferences().Has(flagOf(id)), isKept) << id;
    }
}

TEST_F(LobbyIcon, StaysHiddenWithoutItsEntryOrItsPictures) {
    for (const char* trouble : {"standin.backend.promotion_list=false", "standin.faults=list.php 500",
                                "standin.faults=list.php rubbish", "standin.faults=icon.png cut",
                                "standin.faults=card.png rubbish"}) {
        Launch(fmt::format("--set '{}'", trouble));
        ASSERT_TRUE(Drive("until TitleSceneUi\nclick Start_Button"));
        // The guest login is needed only while the device has no account; a later launch may go
        // from the title straight to the lobby, without this button.
        if (IsVisible("guestLogin_Btn")) {
            ASSERT_TRUE(Drive("click guestLogin_Btn"));
        }
        ASSERT_TRUE(Drive("until LobbySceneUi"));
        EXPECT_FALSE(IsVisible("cp_Image")) << trouble;
    }
}

}  // namespace

}  // namespace glacet
