/*
 * Checks the services behind CoreServices: how managers are found and end, how delayed calls and
 * events are delivered, and how sound settings and resources are looked up. Most tests run on the
 * framework alone, without the game, and Relaunch stands for closing and reopening it. Pointers to
 * services are fetched again after a relaunch, while saved settings carry over. The duration and
 * letter tests need no runtime.
 */
#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "framework/app/CoroutineUtils.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/sdk/CoroutineManager.h"
#include "framework/services/AudioMgr.h"
#include "framework/services/ResMgr.h"
#include "framework/services/Tools.h"
#include "platform/audio/Audio.h"
#include "platform/inject/Container.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet {

// Nothing outside this file can ask for this type, so its first Instance() call happens in the
// test that follows its life.
class LoneManager final : public MonoSingleton<LoneManager> {};

namespace {

using CoreServicesTest = FrameworkTest;

TEST_F(CoreServicesTest, EveryRoadLeadsToTheSameManager) {
    Scene::Current().Load("TitleScene");
    EXPECT_EQ(CoreServices::State(), StateMgr::Instance());
    EXPECT_EQ(CoreServices::GameEvent(), &Inject<IGameEventManager>());
    EXPECT_EQ(CoreServices::CoroutineManager(), Scene::Current().FindComponent<CoroutineManager>());

    // The handle reads as null once its object is gone, where a plain pointer would dangle. Adding
    // the second manager destroys the object that carries it.
    const Handle<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<CoroutineManager>();
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre("Duplicate Coroutine Manager. Second"));
}

TEST_F(CoreServicesTest, ASingletonIsMadeOnceAndNeverAgainAfterItsEnd) {
    LoneManager* manager = LoneManager::Instance();
    Scene::Current().Load("TitleScene");
    ASSERT_EQ(LoneManager::Instance(), manager);
    EXPECT_EQ(manager->Object().name, "LoneManager (Singleton)");

    manager->Object().Destroy();
    // After its destruction the singleton answers null and logs it instead of making a new one.
    // Other singletons are unaffected, and a relaunch lifts the ban.
    EXPECT_EQ(LoneManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'LoneManager' already destroyed. Returning null."));
    EXPECT_NE(StateMgr::Instance(), nullptr);

    Relaunch();
    EXPECT_NE(LoneManager::Instance(), nullptr);
}

TEST_F(CoreServicesTest, ADelayedCallNeverRunsInTheFrameOfItsStart) {
    int received = 0;
    StartRoutine(this, CoroutineUtils::WaitForMethod(
                           0, [&](int value) { received = value; }, 7));
    // Even a delay of 0 waits for the next frame, so the value is still untouched here.
    EXPECT_EQ(received, 0);
    Frames();
    EXPECT_EQ(received, 7);
}

TEST_F(CoreServicesTest, TheBusKeepsAListenerOnceInThePlaceOfItsLastRegistration) {
    // Both listeners append to one string, so it records the order of calls across them.
    struct Listener : Owner {
        Listener(std::string& journal, char name) : journal(journal), name(name) {}
        void Hear(const ShowBannerEvent&) { journal += name; }

        std::string& journal;
        char name;
    };
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    IGameEventManager& bus = *CoreServices::GameEvent();
    // Registering a again moves it behind b. The first ShowBannerEvent therefore adds "ba" and the
    // one after a is removed adds "b", giving "bab"; keeping a in its first place would give
    // "abb".
    for (Listener* listener : {&a, &b, &a}) bus.RegisterEvent<ShowBannerEvent>(listener, &Listener::Hear);

    bus.Fire(HideBannerEvent{});
    bus.Fire(ShowBannerEvent{});
    bus.UnregisterEvent<ShowBannerEvent>(&a, &Listener::Hear);
    bus.Fire(ShowBannerEvent{});
    EXPECT_EQ(heard, "bab");
}

TEST_F(CoreServicesTest, EachAudioSwitchGatesItsOwnKindAndOutlivesTheRun) {
    constexpr auto kEffect = "EFFECT_COMMON_0003";
    AudioMgr* audio = CoreServices::Audio();
    EXPECT_TRUE(audio->IsPlayBGM && audio->IsPlaySound);
    // Both switches start on without anything having been saved, so a missing key has to mean on.
    EXPECT_FALSE(SaveGame().Has("Setting_IsPlayBGM"));

    audio->SetSound(false);
    audio->Play(kEffect);
    audio->PlayLobbyBGM();
    EXPECT_EQ(Audio::Current().PlayCount(kEffect), 0);
    EXPECT_EQ(Audio::Current().Music(), "BGM_LOBBY_01");
    audio->SetBGM(false);
    // Switching the music off stops what is playing at once, not just the next track.
    EXPECT_EQ(Audio::Current().Music(), "");

    Relaunch();
    audio = CoreServices::Audio();
    EXPECT_FALSE(audio->IsPlayBGM || audio->IsPlaySound);
    CoreServices::State()->Change(State::Play);
    audio->SetBGM(true);
    // The track is chosen by the current state, so switching the music on during Play does not
    // bring back the lobby tune.
    EXPECT_EQ(Audio::Current().Music(), "AllFallDown_edit3");
}

TEST_F(CoreServicesTest, ResourcesAreFoundByTypeAndItemId) {
    const ResMgr& res = *CoreServices::Res();
    EXPECT_EQ(res.GetSprite(ResMgr::ResType::None), nullptr);
    // Walks the values as consecutive integers up to Apple_Logout, so a type added beyond it is
    // not covered until this bound moves.
    for (auto type = 1; type <= static_cast<int>(ResMgr::ResType::Apple_Logout); ++type) {
        EXPECT_NE(res.GetSprite(static_cast<ResMgr::ResType>(type)), nullptr) << type;
    }
    EXPECT_EQ(res.GetSprite(ResMgr::ResType::G8), FindSprite("G8"));
    EXPECT_EQ(ResMgr::GetBoosterSprite(29), RequireSprite("MagicTool04"));
    EXPECT_EQ(ResMgr::GetInGameItemSprite(3), RequireSprite("HardCurrencyItem05"));
    EXPECT_EQ(ResMgr::GetBoosterSprite(4), nullptr);
    EXPECT_EQ(ResMgr::GetInGameItemDesc(6), "");
    // Unknown ids are ordinary questions: they yield null or an empty text and log no error.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Tools, WritesDurations) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {3661, "01:01:01"}, {360000, "100:00:00"}, {-5, "00:00:-05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Tools::SecToHour(seconds), text);
    // SecToMin drops whole hours: 3725 seconds are 1 hour, 2 minutes and 5 seconds, written
    // "02:05".
    EXPECT_EQ(Tools::SecToMin(3725), "02:05");
}

TEST(Tools, TellsLettersWithoutCase) {
    // Despite the name, Han, kana and Hebrew count as well as Hangul, and one such letter among
    // Latin ones is enough.
    for (const char* text : {"Kim 한", "가", "힣", "山田", "かな", "שלום"})
        EXPECT_TRUE(Tools::IsContainKor(text)) << text;
    // Cased scripts, digits and symbols do not count, nor does a UTF-8 sequence cut off after two
    // of its three bytes.
    for (const char* text : {"", "Anna 12", "Zoë Юля", "★、", "\xED\x95"})
        EXPECT_FALSE(Tools::IsContainKor(text)) << text;
}

}  // namespace
}  // namespace glacet
