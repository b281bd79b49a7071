/*
 * Runs the board's view objects in a scene and checks what the player sees of them: idle
 * animations, tiles, score numbers and booster slots. Objects are looked up by name in the current
 * scene and their components read after frames have run, so the names are part of what is checked.
 * The booster slots work with shared objects such as MagicToolEvent, GAME_STATE and GLOBAL_QV, and
 * what a test puts there decides how they come out.
 */
#include <gmock/gmock.h>

#include "board/data/GameState.h"
#include "board/data/ItemData.h"
#include "board/data/ItemDataManager.h"
#include "board/view/MagicToolList.h"
#include "board/view/t_util.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/BoardTest.h"

namespace glacet {
namespace {

using BoardView = BoardTest;

TEST_F(BoardView, SpritesGetTheIdleAnimationOfTheirName) {
    struct Case {
        std::string_view sprite;
        Vec2 smallest;
    };
    for (const Case& test :
         {Case{"Bomb_G1", {0.98f, 0.9f}}, Case{"HorrizonBomb_G1", {0.9f, 0.98f}},
          Case{"CrucifyBomb_G1", {0.9f, 0.9f}}, Case{"O_Jellyfish", {1, 0.85f}}, Case{"G1", {1, 1}}}) {
        // A reference, so that each frame below reads the scale as the animation has just left it.
        const Vec2& scale = t_util::LoadSprite(test.sprite)->GetComponent<SpriteRenderer>()->scale;
        Vec2 smallest = scale;
        for (int frame = 0; frame < 300; ++frame) {
            Frames();
            // The two axes are tracked apart, since their smallest values need not fall in the
            // same frame.
            smallest = {std::min(smallest.x, scale.x), std::min(smallest.y, scale.y)};
        }
        EXPECT_LT((smallest - test.smallest).Length(), 0.015f) << test.sprite;
    }
}

TEST(BoardSpriteTools, ATextIsSplitOnlyIntoThreeOrMorePieces) {
    using testing::ElementsAre;
    EXPECT_THAT(t_util::splitString("G1", ','), ElementsAre("G1", "0", "0"));
    // Two pieces are too few, so the whole text comes back with two zeros behind it. In the next
    // line the trailing comma adds an empty third piece, which is enough to split.
    EXPECT_THAT(t_util::splitString("G1,2", ','), ElementsAre("G1,2", "0", "0"));
    EXPECT_THAT(t_util::splitString("G1,2,", ','), ElementsAre("G1", "2", ""));
    EXPECT_THAT(t_util::splitString("a:b:c:d", ':'), ElementsAre("a", "b", "c", "d"));
}

TEST_F(BoardView, OnlyPlayableCellsHaveTilesAndTheFinaleFadesThem) {
    Load("goal collect r 3", "r r g r # =");
    const std::vector<SceneObject*>& tiles = Scene::Current().Find("BgContainer")->Children();
    // Eight by eight cells make 64, less the two drawn as # and =.
    EXPECT_EQ(tiles.size(), 62U);
    // The last tile is the bottom right one. Its centre in column 7 is at 7 * 80 + 40 = 600.
    EXPECT_EQ(tiles.back()->name, "Ingame_tile r:15, x:600, y:600");

    // The run collects the three reds that the goal asks for, which brings on the finale.
    Play({15, 3}, {15, 2});
    for (const SceneObject* tile : tiles) EXPECT_EQ(tile->GetComponent<SpriteRenderer>()->color.a, 0);
}

TEST_F(BoardView, TheNumbersOfTheTopRowStayOverTheBoard) {
    Load("r r g r \n ? \n ? \n ? \n ? \n ? \n ? \n ?");
    const SceneObject& numbers = *Scene::Current().Find("effectRoot_Tr");
    const float boardTop = t_util::ToScreen(0, 0).y;
    BeginSwap({8, 2}, {8, 3});
    // Stays empty until a number has been seen, so the test cannot pass merely because none
    // appeared.
    std::optional<float> highest;
    ASSERT_TRUE(RunUntil([&] {
        for (const SceneObject* number : numbers.Children()) {
            const Vec2 size = number->GetComponentInChildren<Text>()->PreferredSize() * number->WorldScale();
            // Screen y grows upwards, so a number's upper edge is its centre plus half its scaled
            // height. The highest edge over all frames is what counts, as the numbers may move.
            highest = std::max(highest.value_or(-1e9f), number->WorldPosition().y + size.y / 2);
        }
        return engine->IsWaitingForTap();
    }));
    ASSERT_TRUE(highest.has_value());
    EXPECT_LE(*highest, boardTop + 0.5f);
}

Engine::ItemData Booster(int iid, std::string_view itid, std::string_view code) {
    Engine::ItemData record;
    record.Iid = iid;
    record.Itid = itid;
    record.GemType = code;
    return record;
}

TEST_F(BoardView, BoosterSlotsFollowTheCatalogueAndRegisterEachBoosterById) {
    // Only the records with Itid "2" get a slot, so four records make three. Slots are numbered in
    // the order of the records and not by id: ids 1, 0 and 29 get slots 0, 1 and 2.
    const std::vector records{Booster(1, "2", "M_VerticalPick"), Booster(7, "1", "G1"),
                              Booster(0, "2", "M_HorizontalPick"), Booster(29, "2", "M_ColorBomb")};
    ItemDataManager::getInstance().LoadData(records);
    MagicToolList list;
    list.Init_List(records);

    ASSERT_EQ(list.Items().size(), 3U);
    for (int idx = 0; idx < 3; ++idx) EXPECT_EQ(list.Items()[idx]->idx, idx);
    EXPECT_EQ(MagicToolEvent->item.at(1), list.Items()[0]);
    EXPECT_EQ(MagicToolEvent->item.at(29)->type, "M_ColorBomb");
    // The record with id 0 takes up a slot all the same, but it is given no type and is not
    // registered.
    EXPECT_EQ(list.Items()[1]->type, "");
    EXPECT_FALSE(MagicToolEvent->item.contains(0));
    EXPECT_FALSE(MagicToolEvent->item.contains(7));

    // Slot 1 is left out on purpose: lockList has to add the missing entry as well as turn the
    // others to false.
    GAME_STATE->MAGIC_TOOL_USD_Dic = {{0, true}, {2, true}};
    list.lockList();
    EXPECT_EQ(GAME_STATE->MAGIC_TOOL_USD_Dic, (std::map<int, bool>{{0, false}, {1, false}, {2, false}}));
}

TEST_F(BoardView, ABoosterSlotOpensAtItsUnlockLevel) {
    std::vector<SceneObject*> locked, covers;
    // The objects have to exist before a slot is built, because it finds them by name. Names count
    // from 1 and idx from 0, so idx 0 goes with lock_01 and buy01_btn.
    for (int slot = 1; slot <= 4; ++slot) {
        locked.push_back(SceneObject::Create(fmt::format("lock_{:02}", slot)));
        covers.push_back(SceneObject::Create(fmt::format("buy{:02}_btn", slot)));
    }
    // At this level the first slot is open and the other three are still locked.
    GLOBAL_QV->max_level = 7;
    for (int idx = 0; idx < 4; ++idx) {
        SCOPED_TRACE(idx);
        const MagicToolItem slot(idx);
        EXPECT_EQ(locked[idx]->IsActiveSelf(), idx > 0);
        EXPECT_EQ(covers[idx]->IsActiveSelf(), idx == 0);
    }
}

}  // namespace
}  // namespace glacet
