#include <deque>

#include "ads/AdsTest.h"
#include "ads/AdvertisementEvents.h"
#include "ads/rules/BannerConditionManager.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/services/MediationSdk.h"
#include "platform/ui/Button.h"
#include "standin/services/MarketingStandIns.h"

namespace glacet {
namespace {

using testing::IsEmpty;
using enum AdsEventType;

class AdvertisementManagerTest : public AdsTest {
protected:
    static bool IsBannerUp() { return Facade().IsAdsShowing(AdType::Banner); }

    Answers answers;
};

TEST_F(AdvertisementManagerTest, AFullScreenAdTakesSoundAndBannerAndPutsThemBackBeforeAnybodyIsTold) {
    LogInVeteran();
    ASSERT_TRUE(IsBannerUp());
    Audio::Current().SetVolume(0.6f);
    bool wasAnnounced = false;
    // The expectations inside the listener fix the order: sound and banner are already back, and
    // the caller's callback has not run yet. `wasAnnounced` proves that the event came at all,
    // since they would otherwise go unchecked.
    Inject<IGameEventManager>().RegisterEvent<AdvertisementWatchedEvent>(this, [&](const auto& watched) {
        wasAnnounced = watched.Success && watched.AdEventID == static_cast<int>(INTERSTITIAL);
        EXPECT_TRUE(IsBannerUp());
        EXPECT_EQ(Audio::Current().Volume(), 0.6f);
        EXPECT_THAT(answers.all, IsEmpty());
    });

    Facade().Show(INTERSTITIAL, answers.Callback());
    EXPECT_TRUE(Facade().CheckFullScreenAds());
    EXPECT_EQ(Audio::Current().Volume(), 0);
    EXPECT_EQ(Facade().GetBannerRect(), Rect{});
    // A second request is refused at once while the interstitial is up. Its own recorder keeps
    // that refusal out of `answers`, which has to stay empty until the close.
    Answers refused;
    Facade().Show(GEM_STORE, refused.Callback());
    EXPECT_THAT(refused.all, Only(false, false, AdType::Reward));

    // The close button of an interstitial appears only after its countdown, hence the wait before
    // the click.
    ASSERT_TRUE(Drive("wait 4\nclick Close_Button"));
    EXPECT_TRUE(wasAnnounced);
    EXPECT_THAT(answers.all, Only(true, true, AdType::Interstitial));
    EXPECT_FALSE(Facade().CheckFullScreenAds());
}

TEST_F(AdvertisementManagerTest, ABannerComesAfterAFullScreenAdOnlyIfItWasAskedFor) {
    LogIn();
    // The round without a request has to go first, while no banner has been asked for yet. In both
    // rounds the banner stays away as long as the full-screen advertisement is up.
    for (const bool isAskedFor : {false, true}) {
        Facade().Show(GEM_STORE);
        if (isAskedFor) Facade().Show(OPTION_LOBBY);
        EXPECT_FALSE(IsBannerUp());
        ASSERT_TRUE(Drive("wait 1\nkey Escape\nwait 1"));
        EXPECT_EQ(IsBannerUp(), isAskedFor);
    }
}

TEST_F(AdvertisementManagerTest, ARectangleClosedBeforeItsLoadFreesTheFacade) {
    // The rectangle's load fails, so its request stays open until CloseAds answers it.
    LogIn("--set standin.mediation.fail_load=rectangle");
    Facade().Show(COMMON_MREC, answers.Callback());
    EXPECT_FALSE(Facade().CheckFullScreenAds());
    Facade().CloseAds(AdType::MREC);
    // Empties the record as it is checked, so that the next expectation sees the next answer
    // alone.
    EXPECT_THAT(std::exchange(answers.all, {}), Only(false, false, AdType::MREC));

    Facade().Show(HELP_FRIENDS, answers.Callback());
    EXPECT_THAT(answers.all, Only(false, false, AdType::None));
    // The facade has to be free again after both failures, which a rewarded advertisement coming
    // up proves.
    Facade().Show(GEM_STORE);
    EXPECT_TRUE(Drive("# shows: STAND-IN: Rewarded ad"));
}

/// Shows, closes, failures and waits in a random order, with the house side offering `promotion`. Each
/// request's answers, and the set of all the ways in which they ended.
class EveryShow : public AdvertisementManagerTest, public testing::WithParamInterface<std::string> {
protected:
    std::set<Answers::Answer> ShowAtRandom() {
        LogInVeteran(fmt::format(
            "--set standin.backend.promotion={} --set standin.backend.promotion_ratio=50", GetParam()));
        // The fixed seed repeats the same choices in each run, so that a failure can be
        // reproduced.
        Random random(7);
        // A deque, because each callback points to its Answers, and adding at the end does not
        // move the earlier ones.
        std::deque<Answers> requests;
        const std::array placements{INTERSTITIAL, GEM_STORE, COMMON_MREC, HELP_FRIENDS};
        // Three of the seven entries are empty, so that many loads and displays can succeed
        // between the failures.
        const std::array failing{"", "", "", "all", "rewarded", "interstitial rectangle", "banner"};

        // One answer in five asks for another show from inside the callback, which tests a request
        // made while the facade is still finishing the last one. A std::function lets the lambda
        // call itself.
        std::function<void()> show = [&] {
            const auto record = requests.emplace_back().Callback();
            const auto onAnswer = [&, record](bool success, bool canceled, AdType type) {
                record(success, canceled, type);
                if (random.Chance(0.2f)) show();
            };
            Facade().Show(random.Pick(placements), {this, onAnswer});
        };
        const auto press = [](std::string_view ad, std::string_view name) {
            SceneObject* screen = Scene::Current().Find(ad);
            SceneObject* button = screen ? screen->Find(name) : nullptr;
            // Presses only what a player could: a missing screen or an inactive button, such as
            // the close button during an interstitial's countdown, is passed over.
            if (button && button->IsActiveInHierarchy()) button->GetComponent<Button>()->OnClick.Raise();
        };
        const auto pressClose = [&] {
            press("StandInAd", "Close_Button");
            press("HouseInterstitial", random.Chance(0.5f) ? "Skip_Button" : "Close_Button");
        };
        const std::array<std::function<void()>, 9> actions{
            show,
            pressClose,
            [] { Facade().Show(OPTION_LOBBY); },
            [&] { Facade().CloseAds(random.Chance(0.7f) ? AdType::MREC : AdType::Banner); },
            [&] { Settings::Current().Set("standin.mediation.fail_load", random.Pick(failing)); },
            [&] { Settings::Current().Set("standin.mediation.fail_display", random.Pick(failing)); },
            [&] { Runtime::Current().SetFocus(random.Chance(0.8f)); },
            [&] { RunFor(random.Range(0.0f, 0.3f)); },
            [&] { RunFor(random.Range(0.0f, 4.0f)); }};
        for (int step = 0; step < 3000; ++step) random.Pick(actions)();
        // Gives the open requests time to end: with the focus back, 60 rounds each try to close
        // what is up and then let a second pass. Only then can a request without an answer count
        // as lost.
        Runtime::Current().SetFocus(true);
        for (int second = 0; second < 60; ++second) {
            pressClose();
            RunFor(1);
        }

        std::set<Answers::Answer> outcomes;
        for (const Answers& request : requests) {
            // Zero would be a request forgotten and two a request answered twice. The check below
            // keeps front() off an empty list, as EXPECT_EQ does not stop the test.
            EXPECT_EQ(request.all.size(), 1);
            if (!request.all.empty()) outcomes.insert(request.all.front());
        }
        EXPECT_FALSE(Facade().CheckFullScreenAds());
        EXPECT_EQ(Audio::Current().Volume(), 1);
        return outcomes;
    }
};

TEST_P(EveryShow, IsAnsweredOnceWhateverHappens) {
    const std::set<Answers::Answer> outcomes = ShowAtRandom();
    // Outcomes are distinct triples of success, cancelled and type. The minimum keeps the test
    // from passing on a run that met only a few of them.
    EXPECT_GE(outcomes.size(), 8) << "not every way for a show to end was met";
    // With "none" the journal must hold no impressions, and with an image or a video at least one.
    EXPECT_EQ(Backend().Journal("/v1/impression").empty(), GetParam() == "none");
}

INSTANTIATE_TEST_SUITE_P(WithTheHouseOffering, EveryShow, testing::Values("none", "image", "video"));

TEST_F(AdvertisementManagerTest, TheBannerFollowsTheScreensShapeAndLeavesTheTitleAlone) {
    LogInVeteran();
    EXPECT_EQ(Facade().GetBannerSize(OPTION_LOBBY).y, 100);

    // The screen's height is now 1620 / 1080 = 1.5 times its width. The banner goes, and comes
    // back once the condition is set to 1.4, which 1.5 exceeds.
    Screen::Resize(1080, 1620);
    RunFor(0.1);
    EXPECT_FALSE(IsBannerUp());
    Inject<IBannerConditionByResolution>().SetCondition(1.4f);
    Inject<IGameEventManager>().Fire(BannerSettingsUpdatedEvent{});
    EXPECT_EQ(Facade().GetBannerRect().height, 150);

    StateMgr::Instance()->Change(State::Title);
    EXPECT_TRUE(Drive("until TitleSceneUi\n# hides: STAND-IN: Banner ad"));
}

TEST_F(AdvertisementManagerTest, TheVendorsAreToldOfConsentAndOfTheApp) {
    LogIn();
    EXPECT_EQ(Inject<standin::AttributionStandIn>().startedWith.value().appToken.size(), 12);
    EXPECT_THAT(Inject<standin::HeaderBiddingStandIn>().applicationInfo.value().storeUrl,
                testing::HasSubstr("android"));

    Catalogue().EnableHeaderBiddingTestMode();
    Catalogue().EnableHeaderBiddingTestProfile();
    Inject<IMediationSdk>().ShowMediationDebugger();
    // The comma in "rectangle: loaded," matters: the debugger writes one there only if parameters
    // follow, so this line checks that the rectangle was given none. The click then makes loads
    // fail and discards the full-screen ones already held.
    ASSERT_TRUE(Drive(R"(# shows: Initialised, consent given
                         # shows: rewarded: loaded, bidding_debug_mode true, bidding_test_mode true, bidding_version_id 1757
                         # hides: rectangle: loaded,
                         click FailLoads_Button
                         click Close_Button)"));
    Facade().Show(GEM_STORE, answers.Callback());
    // With its load discarded and new ones failing, the request gets time to give up and must then
    // report neither success nor a cancel.
    RunFor(6);
    EXPECT_THAT(answers.all, Only(false, false, AdType::Reward));
}

TEST_F(AdvertisementManagerTest, ConsentThatCouldNotBeAskedForIsNotPassedOn) {
    LogIn("--set standin.consent.fail=update");
    Inject<IMediationSdk>().ShowMediationDebugger();
    EXPECT_TRUE(Drive("# shows: Initialised, no consent"));
}

}  // namespace
}  // namespace glacet
