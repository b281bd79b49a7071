#include <gmock/gmock.h>

#include "board/view/t_util.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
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
        const Vec2& scale = t_util::LoadSprite(test.sprite)->GetComponent<SpriteRenderer>()->scale;
        Vec2 smallest = scale;
        for (int frame = 0; frame < 300; ++frame) {
            Frames();
            smallest = {std::min(smallest.x, scale.x), std::min(smallest.y, scale.y)};
        }
        EXPECT_LT((smallest - test.smallest).Length(), 0.015f) << test.sprite;
    }
}

TEST(BoardSpriteTools, ATextIsSplitOnlyIntoThreeOrMorePieces) {
    using testing::ElementsAre;
    EXPECT_THAT(t_util::splitString("G1", ','), ElementsAre("G1", "0", "0"));
    EXPECT_THAT(t_util::splitString("G1,2", ','), ElementsAre("G1,2", "0", "0"));
    EXPECT_THAT(t_util::splitString("G1,2,", ','), ElementsAre("G1", "2", ""));
    EXPECT_THAT(t_util::splitString("a:b:c:d", ':'), ElementsAre("a", "b", "c", "d"));
}

TEST_F(BoardView, OnlyPlayableCellsHaveTilesAndTheFinaleFadesThem) {
    Load("goal collect r 3", "r r g r # =");
    const std::vector<SceneObject*>& tiles = Scene::Current().Find("BgContainer")->Children();
    EXPECT_EQ(tiles.size(), 62U);
    EXPECT_EQ(tiles.back()->name, "Ingame_tile r:15, x:600, y:600");

    Play({15, 3}, {15, 2});
    for (const SceneObject* tile : tiles) EXPECT_EQ(tile->GetComponent<SpriteRenderer>()->color.a, 0);
}

}  // namespace
}  // namespace glacet
