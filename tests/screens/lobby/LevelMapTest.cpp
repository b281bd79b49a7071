/*
 * Drives the lobby's level map in the running app and checks its scenery, key icons, star totals,
 * pages and button layout. Each test logs in through EnterAs, presses buttons with Drive, and then
 * reads the live scene. The scene is looked up anew for each check, so a result belongs to the
 * page on show at that moment. Pages are reached by relative presses, so their order matters.
 */
#include <gmock/gmock.h>

#include "framework/app/CoreServices.h"
#include "platform/ui/Button.h"
#include "screens/lobby/LobbyTest.h"
#include "screens/lobby/Stages.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;

class LevelMapTest : public LobbyTest {
protected:
    static std::vector<std::string> Scenery() {
        // These two entries stay in the list even when nothing is drawn, because SpriteOf then
        // gives an empty string. A hidden oil sprite is thus "" in second place, while an inactive
        // landmark is left out.
        std::vector<std::string> sprites{SpriteOf(Named("stageBg_Image")), SpriteOf(Named("oil_Image"))};
        for (SceneObject* landMark : Named("landMark_Tr").Children()) {
            if (landMark->IsActiveSelf()) sprites.push_back(SpriteOf(*landMark));
        }
        return sprites;
    }

    static int KeysShown() {
        return static_cast<int>(std::ranges::count_if(
            Named("keyGo_List").Children(), [](SceneObject* key) { return SpriteOf(*key) == "Icon_key"; }));
    }
};

TEST_F(LevelMapTest, OpensOnThePlayersStageAndTurnsItsPages) {
    EnterAs("guest", {"start_level=30", "start_stars=2"});
    EXPECT_THAT(Scenery(), ElementsAre("Map_Stage002_edit", "MapOil", "stage02_before"));
    EXPECT_TRUE(Named("Level_30").Find("light_Go")->IsActiveSelf());
    EXPECT_FALSE(Named("Level_29").Find("light_Go")->IsActiveSelf());
    EXPECT_FALSE(Named("Hud_Lobby_Bottom").IsActiveSelf());
    EXPECT_EQ(KeysShown(), 2);

    // The player starts on page two, so the second press finds page one already on show and stays
    // there.
    ASSERT_TRUE(Drive("click prev_Button\nclick prev_Button"));
    EXPECT_THAT(Scenery(), ElementsAre("Map_Stage001_edit", "", "stage01_after"));
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_TRUE(Drive(R"(click keyInfo_Button
                         expect /ui ["LobbySceneUi"]
                         click Level_7
                         until LevelStart
                         # shows: Level 7
                         click Close_Button
                         click next_Button
                         click next_Button)"));
    // Two presses of next led from page one to page three, which starts at level 31. The player
    // has only reached 30.
    EXPECT_FALSE(Drive("click Level_31"));
    EXPECT_TRUE(Drive("click home_Button\nclick Level_30\nuntil LevelStart"));
}

TEST_F(LevelMapTest, CountsStarsTowardsTheNextKey) {
    EnterAs("guest");
    // A total that reaches a threshold counts towards the next at once: 15 gives 15/16, but 16
    // gives 16/22. From 32 on the text is capped, so 45 still reads 32/32.
    const std::pair<int, const char*> cases[] = {{0, "0/16"},   {15, "15/16"}, {16, "16/22"},
                                                 {31, "31/32"}, {32, "32/32"}, {45, "32/32"}};
    for (const auto& [stars, text] : cases) {
        CoreServices::Data()->SetStarPoint(1, stars, 0);
        ASSERT_TRUE(Drive("click home_Button"));
        EXPECT_EQ(TextOf("totalStars_Text"), text);
    }
}

TEST_F(LevelMapTest, PagesBeyondTheCatalogueAreEmptyAndTheSceneryGoesRound) {
    EnterAs("guest", {"start_level=60"});
    // Level 60 ends page four, so one press leads to page five, which has no levels.
    ASSERT_TRUE(Drive("click next_Button"));
    EXPECT_EQ(TextOf("totalStars_Text"), "");
    EXPECT_FALSE(Drive("click Level_61"));
    EXPECT_FALSE(Drive("click keyInfo_Button"));

    for (int page = 5; page < Stages::kSceneryCount; ++page) ASSERT_TRUE(Drive("click next_Button"));
    EXPECT_THAT(Scenery(), ElementsAre("Map_Stage032_edit", "MapOil", "stage32_before"));
    ASSERT_TRUE(Drive("click next_Button"));
    // One page past the last picture the first one returns, but as a stage not yet won: "before"
    // with its oil, not "after" without.
    EXPECT_THAT(Scenery(), ElementsAre("Map_Stage001_edit", "MapOil", "stage01_before"));
    EXPECT_TRUE(Drive("click home_Button\nclick Level_60"));
}

TEST_F(LevelMapTest, NoButtonsOverlapBetweenTheBarsOnAnyScreen) {
    for (const char* screen : {"720x1280", "640x960", "1080x2340", "1536x2048"}) {
        SCOPED_TRACE(screen);
        EnterAs("facebook", {"start_level=15"}, std::string("--screen ") + screen);
        ASSERT_TRUE(Drive("wait 3"));
        // The bars come first, so each button is compared with both bars and with the buttons
        // before it.
        std::vector<SceneObject*> taken{&Named("Hud_Lobby_Top"), &Named("Hud_Lobby_Bottom")};

        for (Button* button : Named("LevelGrid").GetComponentsInChildren<Button>()) {
            const Rect place = button->Object().WorldRect();
            for (SceneObject* other : taken) {
                // Round buttons may share the corners of their rectangles.
                const Rect shared = place.Within(other->WorldRect());
                // The overlap must stay under a twentieth of the button's own area: a 100 by 100
                // button may share less than 500 of its 10000 units.
                EXPECT_LT(shared.width * shared.height, place.width * place.height / 20)
                    << button->Object().name << " and " << other->name;
            }
            taken.push_back(&button->Object());
        }
    }
}

}  // namespace
}  // namespace glacet
