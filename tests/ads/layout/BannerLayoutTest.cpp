/*
 * Checks how the board, a panel and a single object make room for a banner at the bottom of the
 * screen. A fake ad manager holds only the banner's height, and events on the event manager tell
 * the movers to ask for it. The height therefore has to be set before the event is fired.
 */
#include "ads/IAdvertisementManager.h"
#include "ads/layout/GameEngineScreenSetter.h"
#include "ads/layout/InGameReplacementForBanner.h"
#include "ads/layout/SafeAreaWithBottomBanner.h"
#include "board/data/Config.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using Ombrix::Ads::AdType;

// No height means that no banner is shown, and a height of 0 means one that is shown but not yet
// measured. Everything else does nothing.
struct BannerOnly final : IAdvertisementManager {
    bool IsAdsShowing(AdType) const override { return height.has_value(); }
    Rect GetBannerRect() const override { return {0, 0, 1080, height.value_or(0)}; }

    void InitializeService() override {}
    void Register(AdType, const OmbrixAds::Data::Info&) override {}
    void Show(AdsEventType, Ombrix::Ads::ResultCallback, std::any) override {}
    void CloseAds(AdType) override {}
    bool CheckFullScreenAds() const override { return false; }
    bool IsReady(AdsEventType) const override { return false; }

    std::optional<float> height;
};

class BannerLayoutTest : public RuntimeTest {
protected:
    BannerLayoutTest() : RuntimeTest({.screenWidth = 1080, .screenHeight = 1920}) {
        Container::Current().BindSingle<GameEventManager, IGameEventManager>();
        // Bound under both types, so that the tests can set the height on the very object that the
        // movers see through the interface.
        Container::Current().BindSingle<BannerOnly, IAdvertisementManager>();
    }

    static void ShowBanner(float height) {
        Inject<BannerOnly>().height = height;
        Inject<IGameEventManager>().Fire(ShowBannerEvent{});
    }
    static void HideBanner() {
        Inject<BannerOnly>().height.reset();
        Inject<IGameEventManager>().Fire(HideBannerEvent{});
    }
    template <class Mover>
    static Mover* Make() {
        return SceneObject::Create("Mover")->AddComponent<Mover>();
    }
};

TEST_F(BannerLayoutTest, TheBoardRisesByTheSameInEveryLevel) {
    ShowBanner(150);
    for (int level = 0; level < 2; ++level) {
        auto* setter = Make<GameEngineScreenSetter>();
        setter->UpdateInGameCenterPosition();
        EXPECT_EQ(setter->BoardHeightOffset(), 80);
        EXPECT_EQ(Config->START_Y, 340);
        HideBanner();
        EXPECT_EQ(Config->START_Y, 420);
        ShowBanner(150);
        EXPECT_EQ(Config->START_Y, 340);
        // Destroyed while the banner is showing, so it must give back the 80 that it took from the
        // shared START_Y of 420. Otherwise the next level would not start from the same place.
        setter->Object().Destroy();
        EXPECT_EQ(Config->START_Y, 420);
    }
}

TEST_F(BannerLayoutTest, APanelWaitsOnceForTheBannersHeight) {
    auto* panel = Make<SafeAreaWithBottomBanner>();
    const Transform& transform = panel->Object().transform;
    std::vector<bool> states;
    panel->BannerStateChangedEvent.Add(this, [&](bool isShown) { states.push_back(isShown); });

    // With no height yet, none of these moves the panel or reports a shown banner. Only the hiding
    // is reported, as the false in states.
    ShowBanner(0);
    HideBanner();
    ShowBanner(0);
    ShowBanner(0);
    RunFor(0.5);
    EXPECT_EQ(transform.OffsetMin().y, 0);

    // Set without an event, so the panel has to notice the height by itself. The two waiting calls
    // must still lead to a single true.
    Inject<BannerOnly>().height = 168;
    RunFor(0.15);
    EXPECT_NEAR(transform.OffsetMin().y, 124.44, 0.01);
    EXPECT_NEAR(transform.OffsetMax().y, 0, 0.01);
    EXPECT_EQ(states, (std::vector{false, true}));

    // The panel misses the event while it is inactive and has to catch up when it is activated.
    panel->Object().SetActive(false);
    HideBanner();
    panel->Object().SetActive(true);
    EXPECT_NEAR(transform.OffsetMin().y, 0, 0.01);
}

TEST_F(BannerLayoutTest, AnObjectKeepsLevelWithTheBoardWhileThereIsOne) {
    const Vec3& position = Make<InGameReplacementForBanner>()->Object().transform.position;
    ShowBanner(150);
    EXPECT_EQ(position.y, 0);

    Inject<IGameEventManager>().Fire(InGameBoardSettingCompletedEvent{});
    HideBanner();
    // Hiding twice must not lower the object twice.
    HideBanner();
    EXPECT_EQ(position.y, -80);
    ShowBanner(150);
    EXPECT_EQ(position.y, 0);

    // Leaving the level ends the link to the board, so the banner no longer moves the object.
    Inject<IGameEventManager>().Fire(SceneChangedEvent{State::Lobby});
    HideBanner();
    EXPECT_EQ(position.y, 0);
}

}  // namespace
}  // namespace glacet
