/*
 * Drives the mediation service, and the combined service built on it, against a scripted SDK whose
 * loads end when a test says so. A test registers and shows a format, which makes the service call
 * Load on the SDK; the test then calls EndLoad or raises a callback by hand, and checks the slot's
 * flags and the collected answers. One SDK object serves everything in a test, so a slot's state
 * carries over from step to step. Retry schedules are measured in game time, which moves on as
 * frames are run.
 */
#include "ads/AdsTest.h"
#include "ads/combined/OCrossPromotionCombinedAdvertisementsService.h"
#include "ads/legacy/MockUpAdvertisementService.h"
#include "ads/mediation/MediationAdsService.h"
#include "ads/mediation/MediationFullScreenAds.h"
#include "ads/mediation/MediationViewAds.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"

namespace glacet {
namespace {

using namespace Ombrix::Ads;
using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;
using Format = MediationFormat;

constexpr const char* kUnit = "unit";

/// An SDK that reports only what the test makes it report.
struct ScriptedSdk final : IMediationSdk {
    // Holds what was last asked of the SDK for one format and what it last reported. Show leaves
    // isReady as it is, so a test that needs a spent ad has to clear the flag itself.
    struct Slot {
        MediationCallbacks callbacks;
        std::vector<double> loadTimes;
        bool isLoading = false;
        bool isReady = false;
        bool isOnScreen = false;
    };

    // The flags change before the callback is raised, because a handler may ask IsReady or start
    // the next load. If isLoading were cleared afterwards, a load begun inside the handler would
    // be lost. Nothing checks that a load is pending, so a test can also report a result that
    // nobody asked for.
    void EndLoad(Format format, bool isSuccess) {
        Slot& slot = slots[format];
        slot.isLoading = false;
        slot.isReady = isSuccess;
        (isSuccess ? slot.callbacks.OnLoaded : slot.callbacks.OnLoadFailed).Raise(kUnit);
    }

    // Keeps the game time of every request, so that the gaps between retries can be compared with
    // a schedule.
    void Load(Format format, const std::string&) override {
        slots[format].loadTimes.push_back(Clock::Current().GameTime());
        slots[format].isLoading = true;
    }
    // A const method can't add a slot, so at() throws std::out_of_range for a format that no
    // earlier call has touched.
    bool IsReady(Format format, const std::string&) const override { return slots.at(format).isReady; }
    void Show(Format format, const std::string&) override { slots[format].isOnScreen = true; }
    void Hide(Format format, const std::string&) override { slots[format].isOnScreen = false; }
    MediationCallbacks& CallbacksOf(Format format) override { return slots[format].callbacks; }
    bool IsInitialized() const override { return true; }
    // This rectangle and the adaptive height of 50 are the input to the banner size worked out in
    // ABannerHasASizeWhileItShowsAndCanBeClosedAfterFailedRefreshes.
    Rect GetBannerLayout(const std::string&) const override { return {4, 1100, 720, 0}; }
    float GetAdaptiveBannerHeight() const override { return 50; }
    void UpdateMRecPosition(const std::string&, Vec2 position) override { rectanglePosition = position; }

    void SetSdkKey(std::string) override {}
    void SetHasUserConsent(bool) override {}
    void InitializeSdk() override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void SetLocalExtraParameter(Format, const std::string&, const std::string&, MediationParameter) override {
    }
    void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string>) override {}
    void ShowMediationDebugger() override {}

    // A std::map keeps references to its elements valid while others are added. The callbacks
    // handed out by CallbacksOf, and the slot references the tests hold, depend on that.
    std::map<Format, Slot> slots;
    Vec2 rectanglePosition;
};

class MediationTest : public RuntimeTest {
protected:
    // Leaves the fallback, the third argument of Show, empty, so that a failed show comes back
    // through answers.
    void RegisterAndShow(AdType type, const std::any& data = {}) {
        service.Register(type, kUnit);
        service.Show(type, answers.Callback(), {}, data);
    }

    // Each pass fails a pending load before it runs a frame, so a retry is answered on the next
    // pass and adds next to nothing to the gaps. The 1,800 passes have to outlast the longest
    // schedule, whose last try comes 12 seconds after the first.
    void FailEveryLoad(Format format) {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            if (sdk.slots[format].isLoading) sdk.EndLoad(format, false);
            Frames();
        }
    }

    /// Shows a format that has nothing loaded, cancels its load with `cancel`, and checks what follows.
    template <class Ads, class Declarer>
    void CancelWhileWaiting(Ads& ads, AdType type, Format format, void (Declarer::*cancel)()) {
        // Declarer is deduced apart from Ads because the address of an inherited method has the
        // type of the base class that declares it. With one parameter for both, such a call would
        // not compile.
        SCOPED_TRACE(NameOf(type));
        ads.Initialize(type, kUnit);
        ads.Show(answers.Callback(), {});
        (ads.*cancel)();
        // Taking the answers out leaves the list empty, so the last check below sees just what
        // arrives after the cancel.
        EXPECT_THAT(std::exchange(answers.all, {}), Only(false, false, type));
        EXPECT_FALSE(ads.IsRunning());

        // The first recorded load is the cancelled one and this is the second. Its success must
        // not bring back the cancelled show: nothing goes on screen and no second answer comes.
        ads.LoadAd();
        EXPECT_EQ(sdk.slots[format].loadTimes.size(), 2);
        sdk.EndLoad(format, true);
        EXPECT_FALSE(sdk.slots[format].isOnScreen);
        EXPECT_THAT(answers.all, IsEmpty());
    }

    // Members are built in this order and destroyed in reverse. The service takes sdk and events
    // when it is built, so both must stand before it.
    ScriptedSdk sdk;
    GameEventManager events;
    MediationAdsService service{sdk, events};
    Answers answers;
};

// Runs two series of failures per format. The full-screen formats try three times, 2 seconds
// apart; the views try four times with gaps of 2, 4 and 6 seconds, hence 0, 2, 6, 12. One refusal
// follows the last failure, not one per try. The second series must look like the first, so giving
// up has to reset the retry count.
TEST_F(MediationTest, EachFormatRetriesOnItsScheduleThenGivesUpAndCanStartAgain) {
    struct Case {
        AdType type;
        Format format;
        std::vector<double> loadTimes;
    };
    for (const Case& row : {Case{AdType::Interstitial, Format::Interstitial, {0, 2, 4}},
                            Case{AdType::Reward, Format::Rewarded, {0, 2, 4}},
                            Case{AdType::Banner, Format::Banner, {0, 2, 6, 12}},
                            Case{AdType::MREC, Format::MediumRectangle, {0, 2, 6, 12}}}) {
        for (int series = 0; series < 2; ++series) {
            SCOPED_TRACE(fmt::format("{}, series {}", NameOf(row.type), series));
            const double start = Clock::Current().GameTime();
            RegisterAndShow(row.type);
            FailEveryLoad(row.format);

            // The clock keeps running between series, so times are taken relative to the start of
            // this one. Emptying the list keeps the first series out of the second.
            auto times = std::exchange(sdk.slots[row.format].loadTimes, {});
            for (double& time : times) time -= start;
            EXPECT_THAT(times, Pointwise(DoubleNear(0.1), row.loadTimes));
            EXPECT_THAT(std::exchange(answers.all, {}), Only(false, false, row.type));
            EXPECT_FALSE(service.IsAdsShowing(row.type));
        }
    }
}

// Uses the ads objects directly, without the service, and registers nothing with the fixture's own
// service. Each object works on a different format, so the count of two loads in
// CancelWhileWaiting starts from an untouched slot.
TEST_F(MediationTest, EachFormatCanCancelTheLoadThatAShowWaitsFor) {
    MediationInterstitialAds interstitial(sdk);
    CancelWhileWaiting(interstitial, AdType::Interstitial, Format::Interstitial,
                       &MediationInterstitialAds::CancelLoading);
    MediationRewardedAds rewarded(sdk);
    CancelWhileWaiting(rewarded, AdType::Reward, Format::Rewarded, &MediationRewardedAds::StopLoading);
    MediationBannerAds banner(sdk, events);
    CancelWhileWaiting(banner, AdType::Banner, Format::Banner, &MediationBannerAds::CancelLoading);
    MediationMRECAds rectangle(sdk);
    CancelWhileWaiting(rectangle, AdType::MREC, Format::MediumRectangle, &MediationMRECAds::CancelLoading);
}

TEST_F(MediationTest, AnInterstitialWaitsForItsOwnUnitAndAnswersWhenClosed) {
    RegisterAndShow(AdType::Interstitial);
    auto& slot = sdk.slots[Format::Interstitial];
    // A callback carries the unit it is about. One for a different unit must not start the show
    // that is waiting for kUnit.
    slot.callbacks.OnLoaded.Raise("another unit");
    EXPECT_FALSE(slot.isOnScreen);

    sdk.EndLoad(Format::Interstitial, true);
    EXPECT_TRUE(slot.isOnScreen);
    // An interstitial can't be closed from the game's side: the call is logged, and the first show
    // stays unanswered until the SDK reports it hidden.
    service.CloseAds(AdType::Interstitial);
    EXPECT_TRUE(log.Contains("Trying to close a wrong method."));
    // A second show while the first is on screen is refused through its own callback, which is why
    // it gets a separate collector.
    Answers second;
    service.Show(AdType::Interstitial, second.Callback(), {}, {});
    EXPECT_THAT(second.all, Only(false, false, AdType::Interstitial));
    EXPECT_THAT(answers.all, IsEmpty());

    slot.callbacks.OnHidden.Raise(kUnit);
    EXPECT_THAT(answers.all, Only(true, true, AdType::Interstitial));
    // Closing the ad starts the next load at once, without another call to Show.
    EXPECT_TRUE(slot.isLoading);
}

// The reward itself answers the show, and the close that follows must not answer again. The hard
// case is a new show requested between the two: the late OnHidden belongs to the old ad, so the
// new caller must hear nothing yet.
TEST_F(MediationTest, ARewardIsAnsweredOnceAndItsCloseLeavesTheNextShowAlone) {
    RegisterAndShow(AdType::Reward);
    sdk.EndLoad(Format::Rewarded, true);
    auto& slot = sdk.slots[Format::Rewarded];
    // Marks the ad as spent, so the next show has to wait for a load instead of finding one ready.
    slot.isReady = false;
    slot.callbacks.OnRewardReceived.Raise(kUnit);
    EXPECT_THAT(answers.all, Only(true, false, AdType::Reward));

    Answers next;
    service.Show(AdType::Reward, next.Callback(), {}, {});
    slot.callbacks.OnHidden.Raise(kUnit);
    EXPECT_THAT(next.all, IsEmpty());

    // Now the second ad is on screen and is closed without a reward, so the answer is false, true
    // rather than the true, false of a rewarded one.
    sdk.EndLoad(Format::Rewarded, true);
    slot.callbacks.OnHidden.Raise(kUnit);
    EXPECT_THAT(next.all, Only(false, true, AdType::Reward));
    EXPECT_EQ(answers.all.size(), 1);
}

// Closing while the load is pending drops the show, so the later success puts nothing on screen.
// The two views differ in two ways: a waiting rectangle already counts as showing and a waiting
// banner does not, and the closed rectangle answers with a refusal while the banner stays silent.
TEST_F(MediationTest, AViewClosedBeforeItsLoadNeverAppearsAndOnlyTheRectangleAnswers) {
    int shownEvents = 0;
    events.RegisterEvent<ShowBannerEvent>(this, [&](const auto&) { ++shownEvents; });
    for (const AdType type : {AdType::Banner, AdType::MREC}) {
        RegisterAndShow(type);
        EXPECT_EQ(service.IsAdsShowing(type), type == AdType::MREC);
        service.CloseAds(type);
    }
    for (const Format format : {Format::Banner, Format::MediumRectangle}) {
        sdk.EndLoad(format, true);
        EXPECT_FALSE(sdk.slots[format].isOnScreen);
    }
    EXPECT_THAT(answers.all, Only(false, false, AdType::MREC));
    EXPECT_EQ(shownEvents, 0);
}

TEST_F(MediationTest, ABannerHasASizeWhileItShowsAndCanBeClosedAfterFailedRefreshes) {
    Settings::Current().Set("screen.dpi", "420");
    RegisterAndShow(AdType::Banner);
    // Until the banner has loaded, the size is an empty rectangle, although the SDK could already
    // give a layout.
    EXPECT_EQ(service.GetBannerSize(), Rect{});
    sdk.EndLoad(Format::Banner, true);
    // The layout's y is negated, 1100 to -1100, and its height of 0 is replaced by the adaptive
    // height scaled by the screen density: 50 * 420 / 160 = 131.25.
    EXPECT_EQ(service.GetBannerSize(), (Rect{4, -1100, 720, 131.25f}));

    // Failed refreshes, through to the end of the retries, must not make the service forget that a
    // banner is up, or CloseAds would leave it on screen. They add no answers either: the single
    // true, true comes from the first load.
    sdk.EndLoad(Format::Banner, false);
    FailEveryLoad(Format::Banner);
    service.CloseAds(AdType::Banner);
    EXPECT_FALSE(sdk.slots[Format::Banner].isOnScreen);
    EXPECT_THAT(answers.all, Only(true, true, AdType::Banner));
}

// The position travels through Show as a std::any and must reach the SDK unchanged.
TEST_F(MediationTest, ARectangleGoesWhereItsDataSays) {
    RegisterAndShow(AdType::MREC, AdMRECData{12, 34});
    sdk.EndLoad(Format::MediumRectangle, true);
    EXPECT_EQ(sdk.rectanglePosition, (Vec2{12, 34}));
    EXPECT_THAT(answers.all, Only(true, true, AdType::MREC));
}

TEST_F(MediationTest, WhatIsNotRegisteredFallsBackOrIsNotShown) {
    service.Register(AdType::Reward, "");
    service.Register(AdType::None, kUnit);
    // Registering None is refused with a log line that names the unit.
    EXPECT_TRUE(log.Contains("There is no type for None!\nadUnit : unit"));

    // A show that can't be served runs the fallback if it has one and then sends no answer.
    // Without a fallback it answers with a refusal, so two shows leave one fallback and one
    // answer.
    int fallbacks = 0;
    service.Show(AdType::Reward, answers.Callback(), {this, [&] { ++fallbacks; }}, {});
    EXPECT_EQ(fallbacks, 1);
    service.Show(AdType::Reward, answers.Callback(), {}, {});
    EXPECT_THAT(answers.all, Only(false, false, AdType::Reward));
}

/// The combined service over a house side that has whatever it is told to register, and the scripted SDK.
class CombinedServiceTest : public MediationTest {
protected:
    // Takes over the house side and builds a second mediation service on the fixture's SDK and
    // event manager, so slots and EndLoad work as in the other tests. The fixture's own service
    // exists too, but has nothing registered here.
    OCrossPromotionCombinedAdvertisementsService Combine(std::unique_ptr<IAdvertisementsService> houseSide) {
        return {std::move(houseSide), std::make_unique<MediationAdsService>(sdk, events)};
    }
};

// The house side answers the interstitial at once with true, false, while the other three formats
// wait for the SDK. Ending all four loads then shows every format but the interstitial, whose show
// has already been served.
TEST_F(CombinedServiceTest, OnlyAnInterstitialIsEverAHousePromotion) {
    auto combined = Combine(std::make_unique<MockUpAdvertisementService>());
    for (const AdType type : {AdType::Interstitial, AdType::Reward, AdType::Banner, AdType::MREC}) {
        combined.Register(type, kUnit);
        combined.Show(type, answers.Callback(), {});
    }
    EXPECT_THAT(answers.all, Only(true, false, AdType::Interstitial));

    for (const Format format :
         {Format::Interstitial, Format::Rewarded, Format::Banner, Format::MediumRectangle}) {
        sdk.EndLoad(format, true);
        EXPECT_EQ(sdk.slots[format].isOnScreen, format != Format::Interstitial);
    }
}

TEST_F(CombinedServiceTest, AnInterstitialThatFallsBackIsAnsweredOnceByTheOtherSide) {
    // A house side that is never available, so interstitials have to go to the mediation side.
    struct NoPromotions final : AdvertisementsServiceBase {
        void Initialize() override {}
        bool IsAvailable() const override { return false; }
        void Register(AdType, const std::string&) override {}
        void SetConsentInformation(bool) override {}
        Rect GetBannerSize() const override { return {}; }
    };
    auto combined = Combine(std::make_unique<NoPromotions>());
    combined.Register(AdType::Interstitial, "");
    combined.Show(AdType::Interstitial, answers.Callback(), {});
    // A refused show must give one answer, not one from each side. The list is emptied so that the
    // next show is counted from zero.
    EXPECT_THAT(std::exchange(answers.all, {}), Only(false, false, AdType::Interstitial));

    combined.Register(AdType::Interstitial, kUnit);
    // The load ends before the show, so the ad is ready and appears without waiting. OnHidden then
    // brings the single answer.
    sdk.EndLoad(Format::Interstitial, true);
    combined.Show(AdType::Interstitial, answers.Callback(), {});
    sdk.slots[Format::Interstitial].callbacks.OnHidden.Raise(kUnit);
    EXPECT_THAT(answers.all, Only(true, true, AdType::Interstitial));

    // Closing an interstitial that has already gone must leave no error in the log, which is
    // checked for the whole test.
    combined.CloseAds(AdType::Interstitial);
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace glacet
