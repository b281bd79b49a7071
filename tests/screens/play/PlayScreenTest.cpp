/*
 * Checks what the play screen shows and where it shows it. The first three tests call static
 * functions with plain numbers and need no running app: the fill of the score bar, the name of the
 * background and the choice of the continue offer. HudLayoutTest launches the app with the options
 * of its parameter, starts a level and compares the rectangles of the HUD's images with those of
 * the board, the banner and the safe area.
 */
#include <gmock/gmock.h>

#include "ads/layout/BannerUtils.h"
#include "board/data/Config.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "screens/continue/InGameContinue_Popup.h"
#include "screens/hud/Hud_InGame_Bottom.h"
#include "screens/play/InGameBackground.h"
#include "support/LevelJourneyTest.h"

namespace glacet {
namespace {

TEST(ScoreBarTest, FollowsTheThreeBands) {
    LevelData level;
    EXPECT_EQ(Hud_InGame_Bottom::ScoreBarValue(level, 0), 0) << "without thresholds";

    level.star_point_1 = 1000;
    level.star_point_2 = 2000;
    level.star_point_3 = 3000;
    // The fill jumps from 0.333 at 1000 to 0.5 at 1001, where the second band begins, but passes
    // from 2000 to 2001 without a jump. Beyond the third threshold it stays at 1.
    const std::pair<int, float> cases[] = {{0, 0},         {1000, 0.333f}, {1001, 0.5f}, {2000, 0.667f},
                                           {2001, 0.667f}, {3000, 1},      {9000, 1}};
    for (const auto& [score, value] : cases) {
        EXPECT_NEAR(Hud_InGame_Bottom::ScoreBarValue(level, score), value, 0.001) << score;
    }
}

// A background lasts 15 stages and there are 32 of them, so 480 = 32 * 15 is the last stage before
// the names start again.
TEST(InGameBackgroundTest, ChangesWithTheStageAndStartsAgainAfterTheLast) {
    EXPECT_EQ(InGameBackground::SpriteNameOf(15), "Bg_Stage001");
    EXPECT_EQ(InGameBackground::SpriteNameOf(16), "Bg_Stage002");
    EXPECT_EQ(InGameBackground::SpriteNameOf(480), "Bg_Stage032");
    EXPECT_EQ(InGameBackground::SpriteNameOf(481), "Bg_Stage001");
}

TEST(ContinueOfferTest, GrowsWithTheFailuresOfItsTier) {
    const InGameContinueData offers[] = {{.Index = 1, .UserTier = 1, .FailedCount = 1},
                                         {.Index = 2, .UserTier = 2, .FailedCount = 1},
                                         {.Index = 3, .UserTier = 1, .FailedCount = 3},
                                         {.Index = 4, .UserTier = 2, .FailedCount = 2}};
    // With no offer for the tier the default data stands in, whose Index of 0 belongs to none of
    // the offers.
    const auto chosen = [&offers](int tier, int failures) {
        return InGameContinue_Popup::GetInGameContinueData(offers, tier, failures)
            .value_or(InGameContinueData{})
            .Index;
    };
    EXPECT_EQ(chosen(1, 1), 1);
    // Two failures lie between the offers for 1 and 3 and get the one for 3; nine lie past the
    // last and keep it.
    EXPECT_EQ(chosen(1, 2), 3);
    EXPECT_EQ(chosen(1, 9), 3);
    EXPECT_EQ(chosen(2, 1), 2);
    EXPECT_EQ(chosen(3, 1), 0);
}

class HudLayoutTest : public LevelJourneyTest, public testing::WithParamInterface<const char*> {};

TEST_P(HudLayoutTest, StaysOnTheScreenAndOffTheBoardAndTheBanner) {
    LaunchAt(kAllUnlocked, {.moves = 6, .goal = "collect r 900 g 900 b 900"},
             std::string("--set standin.backend.banner_level=1 ") + GetParam());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Drive("play 1\nclick Booster_1\nwait 1"));

    const float side = Config::ROW * Config::GEM_HEIGHT * CONST_VALUE->ScreenScale;
    // START_Y is counted from the opposite edge to the rectangle's y, so both it and the side come
    // off the screen's height.
    const Rect board{Config->START_X, Screen::Size().y - Config->START_Y - side, side, side};
    const Rect banner{0, 0, Screen::Size().x, BannerUtils::BannerHeight()};
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    for (const char* part : {"Hud_InGame_Top", "Hud_InGame_Bottom", "RunItem"}) {
        for (const Image* image : Scene::Current().Find(part)->GetComponentsInChildren<Image>()) {
            const SceneObject& object = image->Object();
            // Inactive or fully transparent images are skipped, since they may overlap anything
            // unseen.
            if (!object.IsActiveInHierarchy() || object.opacity == 0) continue;
            const Rect rect = object.WorldRect();
            SCOPED_TRACE(object.name);
            EXPECT_EQ(area(rect.Within(board)), 0);
            EXPECT_EQ(area(rect.Within(banner)), 0);
            // If the part inside the safe area is as large as the whole rectangle, nothing sticks
            // out; the 1 allows for rounding.
            EXPECT_NEAR(area(rect.Within(Screen::SafeArea())), area(rect), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values("--screen 720x1280", "--screen 640x960", "--screen 720x1100",
                                         "--screen 1536x2048",
                                         "--screen 1080x2340 --set 'screen.safe_insets=0 130 0 60'"));

}  // namespace
}  // namespace glacet
