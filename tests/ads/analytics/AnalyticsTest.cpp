#include "ads/AdsTest.h"
#include "ads/analytics/AnalyticsService.h"
#include "ads/analytics/OmbrixAnalytics.h"
#include "ads/analytics/OmbrixAnalyticsManager.h"
#include "ads/legacy/OmbrixAnalyticsTest.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "platform/device/Device.h"
#include "platform/services/PurchaseService.h"
#include "platform/storage/Files.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public AdsTest {
protected:
    // The second after the title gives the registration time to go out, which is why several tests
    // find it at the head of the accepted events.
    void StartSession(std::string_view options = {}) {
        Launch(options);
        ASSERT_TRUE(Drive("until TitleSceneUi\nwait 1"));
    }

    /// As the title screen does each time that it is entered.
    static void StartAnotherSession() {
        // Disposing has to come first, so that the old sender has stopped before the new one takes
        // over the queue. Several tests write the queue file just before this and rely on Dispose
        // leaving it alone.
        CoreServices::Analytics()->Dispose();
        CoreServices::Analytics()->Initialize();
        Fire(SessionStart{});
        RunFor(0.5);
    }

    // The fold over the comma fires the records from left to right, so the order of the arguments
    // is the order in which they must arrive.
    template <class... Records>
    static void Fire(const Records&... records) {
        (Inject<IGameEventManager>().Fire(records), ...);
    }

    // Every analytics request, told apart by its key header, including those that were refused.
    // AcceptedEvents leaves the refused ones out.
    static std::vector<standin::Request> Attempts() {
        auto requests = Backend().Journal();
        std::erase_if(requests, [](const auto& request) { return request.Header("x-api-key").empty(); });
        return requests;
    }

    // The backend expects another key than the one the game sends, so requests still arrive and
    // are journaled but are refused. Ending the outage reads the key from the setting again, so
    // that both sides agree.
    static void SetOutage(bool isOut) {
        Backend().Configure([isOut](auto& options) {
            options.analyticsKey = isOut ? "revoked" : Settings::Current().String("analytics.api_key");
        });
    }

    std::filesystem::path QueueFile() const { return dataFolder.Path() / "AppEventRestore.json"; }
    // Throws when the file is missing or is no valid JSON, which fails the test.
    Json SavedQueue() const { return ParseJson(Files::ReadText(QueueFile()).value()).value(); }
};

TEST_F(AnalyticsTest, EveryGameEventArrivesInOrderWithItsParameters) {
    StartSession();
    const Product product{"gems_7", "store.gems_7", "Gems", 4.99, "USD"};
    // The parameters cover the edge cases of the format: 0.1234567 is sent with six digits as
    // 0.123457, and a level of 0 is sent as such, while an impression without a level leaves the
    // parameter out.
    Fire(OutOfMovesEvent{3, 0.1234567f}, LevelQuitEvent{12, 0.5f}, PurchaseInitiatedEvent{product},
         IngameBoosterUsedEvent{4, 0.25f, 9, "Hammer"}, InterstitialAdsImpressionEvent{"level_start"},
         RewardAdsImpressionEvent{"GEM_STORE"}, RewardAdsImpressionEvent{"ITEM_INGAME", 0},
         RewardAdsCanceledEvent{"GEM_STORE"}, RewardAdsFinishedEvent{"ITEM_INGAME"},
         CrossPromoImpressionEvent{"puffin"}, CrossPromoLandedEvent{"puffin"}, DailySpinEvent{"normal"});
    // No time has passed since the events were fired, so they are still to be sent and must go out
    // all the same. The event fired after this has no listener any more.
    CoreServices::Analytics()->Dispose();
    Fire(DailySpinEvent{"unheard"});
    RunFor(1);

    EXPECT_EQ(
        AcceptedEvents(),
        (std::vector<std::string>{
            "registered", "out_of_moves level=3 progress=0.123457", "level_quit level=12 progress=0.5",
            R"(purchase_initiated price=4.99 currency="USD" sku="store.gems_7" internal_sku="gems_7")",
            R"(ingame_booster_used level=4 progress=0.25 left_moves=9 item_id="Hammer")",
            R"(interstitial_ads_impression source_category="level_start")",
            R"(reward_ads_impression purpose="GEM_STORE")",
            R"(reward_ads_impression purpose="ITEM_INGAME" level=0)",
            R"(reward_ads_canceled purpose="GEM_STORE")", R"(reward_ads_finished purpose="ITEM_INGAME")",
            R"(cross_promo_impression destination="puffin")", R"(cross_promo_landed destination="puffin")",
            R"(daily_spin source="normal")"}));
    const std::string device = Device::UniqueIdentifier();
    // The registration is the one request without a user, because it goes out before the player
    // has an id. Later bodies carry the id in both fields.
    EXPECT_EQ(Attempts().front().body,
              R"({"ev_name":"registered","user_id":null,"p_user_id":")" + device + R"(","params":[]})");
    EXPECT_EQ(Attempts().back().body,
              fmt::format(R"({{"ev_name":"daily_spin","user_id":"{0}","p_user_id":"{0}","params":)"
                          R"([{{"key":"source","string_value":"normal","numeric_value":null}}]}})",
                          device));
    EXPECT_EQ(Attempts().back().method, "PUT");
    // A delivered queue is saved as an empty array, so nothing is sent again at the next start.
    EXPECT_EQ(SavedQueue(), Json::array());
}

// The first attempt comes at once, the second 5 seconds later and the third 10 seconds after that.
// The four windows follow on from each other and end at 4.8, 5.3, 14.8 and 15.3 seconds, so they
// catch the attempts at 0, 5 and 15.
TEST_F(AnalyticsTest, TheWaitGrowsWithEachFailureAndASuccessResetsIt) {
    StartSession();
    const auto attemptsWithin = [](double seconds) {
        // Cleared first, so that each count covers its own window only.
        Backend().ClearJournal();
        RunFor(seconds);
        return Attempts().size();
    };
    // The second round expects the same figures, which holds only if the success at the end of the
    // first has set the wait back to 5 seconds.
    for (int outage = 0; outage < 2; ++outage) {
        SetOutage(true);
        Fire(DailySpinEvent{"normal"});
        EXPECT_EQ(attemptsWithin(4.8), 1);
        EXPECT_EQ(attemptsWithin(0.5), 1);
        EXPECT_EQ(attemptsWithin(9.5), 0);
        SetOutage(false);
        EXPECT_EQ(attemptsWithin(0.5), 1);
    }
}

TEST_F(AnalyticsTest, NothingIsLostOrReorderedByAnOutageAndAKilledProcess) {
    StartSession();
    Backend().Configure([](auto& options) { options.outage = true; });
    Fire(DailySpinEvent{"a"}, DailySpinEvent{"b"});
    // Long enough for the first attempt and one retry to fail, so the third event joins a queue
    // that is already waiting.
    RunFor(7);
    Fire(DailySpinEvent{"c"});

    // A process that is killed leaves the file as it is at this moment.
    const std::string atTheKill = Files::ReadText(QueueFile()).value();
    Quit();
    // Puts back the text from before Quit, so that nothing an orderly exit may do to the file can
    // help the events survive.
    dataFolder.Write(QueueFile(), atTheKill);
    StartSession();
    Fire(DailySpinEvent{"d"});
    RunFor(1);
    EXPECT_THAT(AcceptedEvents(), ElementsAre(R"(daily_spin source="a")", R"(daily_spin source="b")",
                                              R"(daily_spin source="c")", R"(daily_spin source="d")"));
}

TEST_F(AnalyticsTest, ASenderThatHasBeenReplacedSendsAndWritesNothingMore) {
    StartSession();
    SetOutage(true);
    Fire(DailySpinEvent{"a"});
    RunFor(1);
    SetOutage(false);
    StartAnotherSession();
    Fire(SessionStart{}, DailySpinEvent{"b"});
    // Covers the retry that the old sender had waiting. If it were still alive, the first event
    // would arrive twice.
    RunFor(30);
    EXPECT_THAT(AcceptedEvents(),
                ElementsAre("registered", R"(daily_spin source="a")", R"(daily_spin source="b")"));
    EXPECT_EQ(SavedQueue(), Json::array());
}

TEST_F(AnalyticsTest, AnEventThatTheServerRefusesForGoodIsDroppedAndHoldsUpNoOther) {
    StartSession();
    // The first three statuses blame the request itself, so repeating it would bring the same
    // answer. The others can pass with time or with a change on the server, so the event is kept
    // and tried again.
    const std::pair<int, bool> keptByStatus[] = {{400, false}, {413, false}, {422, false},
                                                 {401, true},  {403, true},  {404, true},
                                                 {408, true},  {429, true},  {500, true}};
    for (const auto& [status, isKept] : keptByStatus) {
        Backend().ClearJournal();
        // The 1 limits the fault to a single request, so the first event is hit and the second
        // gets through. Without a number, as further down, every request is refused.
        AddFault(fmt::format("/analytics {} 1", status));
        Fire(DailySpinEvent{"a"}, DailySpinEvent{"b"});
        // What is dropped waits for no retry.
        RunFor(isKept ? 6 : 1);
        const std::vector<std::string> sent{R"(daily_spin source="a")", R"(daily_spin source="b")"};
        // A kept event still comes before the one behind it, because the queue waits for it. A
        // dropped one is missing from the front, hence the range from the second element.
        EXPECT_EQ(AcceptedEvents(), isKept ? sent : std::vector(sent.begin() + 1, sent.end())) << status;
    }

    AddFault("/analytics 400");
    Fire(DailySpinEvent{"c"}, DailySpinEvent{"d"}, DailySpinEvent{"e"});
    RunFor(1);
    // One refusal for each of the three dropped statuses in the loop, and one for each of the last
    // three events.
    EXPECT_EQ(log.Count("The server refused daily_spin"), 3 + 3);
    EXPECT_EQ(SavedQueue(), Json::array());
}

// Five events too many are fired. Event 0 is being sent and stays, so 1 to 5 are dropped as the
// oldest of the rest, and 6 follows directly behind 0.
TEST_F(AnalyticsTest, ALongOutageKeepsTheNewestEventsAndTheOneUnderWay) {
    constexpr std::size_t kMost = Ombrix::Analytics::OmbrixAnalyticsManager::kMostQueuedEvents;
    const auto sourceAt = [this](std::size_t index) {
        return SavedQueue().at(index).at("EventParam").at(0).at("string_value");
    };
    StartSession();
    SetOutage(true);
    for (std::size_t i = 0; i < kMost + 5; ++i) Fire(DailySpinEvent{std::to_string(i)});
    ASSERT_EQ(SavedQueue().size(), kMost);
    EXPECT_EQ(sourceAt(0), "0");
    EXPECT_EQ(sourceAt(1), "6");
    EXPECT_EQ(sourceAt(kMost - 1), std::to_string(kMost + 4));

    // A file of an older version, which knew no bound.
    Json saved = SavedQueue();
    for (int i = 0; i < 3; ++i) saved.push_back(saved.back());
    dataFolder.Write(QueueFile(), DumpJson(saved));
    StartAnotherSession();
    ASSERT_EQ(SavedQueue().size(), kMost);
    // Three entries over the bound are dropped on loading. Nothing is under way then, so the
    // oldest go without exception: 0, 6 and 7.
    EXPECT_EQ(sourceAt(0), "8");
    // One message for each of the five events that overflowed, and a single one for the whole
    // restored file.
    EXPECT_EQ(log.Count("The queue is full"), 5 + 1);
}

// The next index comes from the highest one and not from the last, which is 4 here: 9 leads to 10.
// At the largest 32-bit value it starts again at 1 instead of overflowing.
TEST_F(AnalyticsTest, ARestoredQueueGoesOnFromItsHighestIndex) {
    StartSession();
    // Keeps the restored events from being delivered, so that the queue can still be looked at.
    SetOutage(true);
    for (const auto& [highest, next] : {std::pair{9, 10}, std::pair{2147483647, 1}}) {
        dataFolder.Write(QueueFile(), fmt::format(R"([null, {{"Index":{},"EventData":{{"ev_name":"x"}}}},
                                                      {{"Index":4,"EventData":{{"ev_name":"y"}}}}])",
                                                  highest));
        StartAnotherSession();
        Fire(DailySpinEvent{"z"});
        const Json queue = SavedQueue();
        // The null entry is removed on loading, which leaves the two restored events and the new
        // one.
        ASSERT_EQ(queue.size(), 3);
        EXPECT_EQ(queue[2]["Index"], next);
        EXPECT_EQ(queue[2]["EventParam"], queue[2]["EventData"]["params"]);
    }
    EXPECT_EQ(log.Count("Remove Null Data"), 2);
}

TEST_F(AnalyticsTest, AFileThatCannotBeReadIsSetAside) {
    dataFolder.Write(QueueFile(), R"([{"Index":1,"EventDa)");
    StartSession();
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered"));
    // The unreadable text is kept under another name, unchanged, and the session starts with an
    // empty queue.
    EXPECT_EQ(Files::ReadText(QueueFile().string() + ".corrupt"), R"([{"Index":1,"EventDa)");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenStopsNothing) {
    // Writing a file below the queue's path turns that path into a folder, so every attempt to
    // save the queue fails. Sending must then go on from memory.
    dataFolder.Write(QueueFile() / "in the way", "");
    StartSession();
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered"));
    EXPECT_TRUE(log.Contains("cannot be written"));
}

TEST_F(AnalyticsTest, WithoutAKeyEventsAreDroppedAndTheSavedOnesKept) {
    dataFolder.Write(QueueFile(), R"([{"Index":1,"EventData":{"ev_name":"x"}}])");
    StartSession("--set analytics.api_key=");
    Fire(DailySpinEvent{"normal"});
    RunFor(1);
    EXPECT_TRUE(log.Contains("[OmbrixAnalyticsManager.LogEvent] Config file is not loaded properly."));
    EXPECT_THAT(AcceptedEvents(), IsEmpty());
    // The saved event is neither sent nor overwritten, so a later session that has a key can still
    // deliver it.
    EXPECT_EQ(SavedQueue().size(), 1);
}

TEST_F(AnalyticsTest, TheTestComponentsSendTheirMadeUpLevel) {
    using namespace Ombrix::Analytics;
    StartSession();
    Backend().ClearJournal();
    SceneObject* object = SceneObject::Create("Test");
    object->AddComponent<AnalyticsTestPersistentManagerComponent>();
    auto* test = object->AddComponent<OmbrixAnalyticsTest>();
    // The component's StartTest runs as the callback of the loaded configuration, so the events
    // begin only after that.
    Ombrix::Manager::Get<IOmbrixAnalyticsManager>()->LoadConfig("OmbrixAnalyticsConfig",
                                                                {test, &OmbrixAnalyticsTest::StartTest});
    RunFor(4);
    EXPECT_THAT(AcceptedEvents(),
                ElementsAre("session_start", R"(level_start Param1="LvStart")",
                            R"(level_clear ClearType="Best" Score=10000)", "purchase Item1=3.99"));
}

TEST_F(AnalyticsTest, ARestoredEventWithoutANameDoesNotHoldUpTheRest) {
    StartSession();
    // The first entry has an index but no event data, and it stands at the head, where it would
    // block the others if it were retried.
    dataFolder.Write(QueueFile(), R"([{"Index":1},{"Index":2,"EventData":{"ev_name":"saved"}}])");
    StartAnotherSession();
    Fire(DailySpinEvent{"normal"});
    RunFor(1);
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered", "saved", R"(daily_spin source="normal")"));
}

TEST_F(AnalyticsTest, APurchaseGoesOutUnderItsOwnNameAndARegistrationOnce) {
    StartSession();
    AnalyticsService service;
    service.Initialize();
    RunFor(0.5);

    // The name passed in is not the one sent: the event goes out as purchase, with the given
    // arguments.
    service.LogIAPEvent("other", Ombrix::Analytics::EventArgList{{"price", 1.5}}, Product{}, false);
    service.LogRegisteredInGameEvent();
    service.LogRegisteredInGameEvent();
    RunFor(1);
    EXPECT_THAT(AcceptedEvents(), ElementsAre("registered", "purchase price=1.5", "registered_ingame"));
}

/// The events that the game fires itself, each from where the player causes it.
class EventSourcesTest : public LevelJourneyTest {};

TEST_F(EventSourcesTest, EachReachesTheEndpointFromWhereThePlayerCausesIt) {
    // With two moves, playing twice after the retry is enough to run out. The hammer is used
    // before any move, so its event reports both as left.
    LaunchAt(kAllUnlocked, {.moves = 2});
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive(R"(click InGameItem_1
                         click Booster_1
                         tap 12 3
                         wait 1
                         until ready
                         click setting_Button
                         click Quit_Button
                         until LevelFail
                         click Retry_Button
                         until LevelStart
                         click Play_Button
                         until ready
                         play 2
                         until InGameContinue
                         click Close_Button
                         until LevelFail
                         click Close_Button
                         until LobbySceneUi
                         click gem
                         until Store
                         click buy_Button
                         click Buy_Button
                         wait 1)"));

    auto events = AcceptedAnalyticsEvents();
    // Registrations and interstitials are not what this test is about, and the first prefix covers
    // registered_ingame as well.
    std::erase_if(events, [](const std::string& event) {
        return event.starts_with("registered") || event.starts_with("interstitial");
    });
    // A goal of colours leaves no goal piece to count, so its progress is whole.
    EXPECT_THAT(events,
                ElementsAre(R"(ingame_booster_used level=20 progress=1 left_moves=2 item_id="Hammer")",
                            "level_quit level=20 progress=1", "out_of_moves level=20 progress=1",
                            R"(purchase_initiated price=39.99 currency="USD" sku="qv_500_jewel_shop" )"
                            R"(internal_sku="qv_500_jewel_shop")"));
}

}  // namespace
}  // namespace glacet
