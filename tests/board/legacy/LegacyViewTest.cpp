/*
 * Checks the older view code: the flight of the stars, the continue popup, the clip names and the
 * XML tables. The star and popup tests let a set time pass with RunFor and then look at which
 * objects exist, so their numbers are tied to the timing of the effects. The popup is run twice,
 * once with its usual templates and once with bare ones, and has to keep the same time in both.
 */
#include <gmock/gmock.h>

#include "board/data/GameState.h"
#include "board/data/SoundType.h"
#include "board/view/legacy/ClipFactory.h"
#include "board/view/legacy/GameContinueDisplay.h"
#include "board/view/legacy/LoadXmlData.h"
#include "board/view/legacy/ScoreBar.h"
#include "framework/FrameworkTest.h"
#include "framework/app/Framework.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

class LegacyView : public RuntimeTest {
protected:
    LegacyView() { StartFrameworkAlone(); }
    // An error logged at any point fails the test here, even if its own expectations hold.
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static SceneObject* Find(std::string_view name) { return Scene::Current().Find(name); }
};

TEST_F(LegacyView, TheStarsFlyToTheGaugeAndGoSmallestFirst) {
    ScoreBar bar;
    bar.tree_mc = SceneObject::Create("Tree");
    bar.tree_mc->transform.position = {299, 500, 0};
    bar.createStarParticle(100, 80);
    EXPECT_EQ(Find("ef_starL")->WorldPosition().XY(), (Vec2{100, -200}));

    // By now the small star has arrived and gone, while the middle one is within 15 units of the
    // gauge. After 0.75 seconds in all, the large star and the object that held them are gone too.
    RunFor(0.55);
    EXPECT_FALSE(Find("ef_starS"));
    EXPECT_LT((Find("ef_starM")->WorldPosition().XY() - Vec2{300, 500}).Length(), 15);
    RunFor(0.2);
    EXPECT_FALSE(Find("ef_starL") || Find("ScoreStarParticleObj"));
}

TEST_F(LegacyView, TheContinuePopupCountsDownToGameOverUnlessThePlayerContinues) {
    auto* display = SceneObject::Create("Display")->AddComponent<GameContinueDisplay>();
    display->playEffect("FAIL_BOMB");
    RunFor(1.5);
    display->continueGame();
    // The countdown takes ten seconds, so twelve would bring up the game over popup if
    // continueGame had not stopped it.
    RunFor(12);
    EXPECT_FALSE(Find("SORRY_POPUP02") || Find("GAMEOVER_POPUP"));

    display->playEffect("FAIL_MOVE");
    // 9.5 and then 10.5 seconds lie on either side of the end of the countdown.
    RunFor(9.5);
    EXPECT_FALSE(Find("GAMEOVER_POPUP"));
    RunFor(1);
    EXPECT_TRUE(Find("GAMEOVER_POPUP"));
    // The sound comes at once and then every second. The 1.5 seconds of the first popup give 2,
    // and the full countdown from 10 to 0 gives 11.
    EXPECT_EQ(Audio::Current().PlayCount(SOUND_TYPE::COUNT_DOWN), 2 + 11);
    RunFor(2);
    EXPECT_EQ(Scene::Current().Name(), "LoadingScene");
    EXPECT_FALSE(GAME_STATE->CONTINUE_ON);
}

using LegacyPopups = FrameworkTest;

TEST_F(LegacyPopups, TheContinuePopupCountsDownWithoutItsNumberOrItsAnimation) {
    // Each template is a single empty object, so the popup finds neither a text for its number nor
    // an animation and has to count by itself.
    for (const char* name : {"SORRY_POPUP01", "SORRY_POPUP02", "GAMEOVER_POPUP"})
        WriteTemplate(fmt::format("Prefabs/OlderUI/{}", name), fmt::format(R"(<Object name="{}"/>)", name));
    auto* display = SceneObject::Create("Display")->AddComponent<GameContinueDisplay>();
    display->playEffect("FAIL_BOMB");
    RunFor(1.5);
    display->continueGame();
    RunFor(1);
    EXPECT_FALSE(Scene::Current().Find("SORRY_POPUP02"));

    display->playEffect("FAIL_MOVE");
    RunFor(10.5);
    EXPECT_TRUE(Scene::Current().Find("GAMEOVER_POPUP"));
    EXPECT_EQ(Audio::Current().PlayCount(SOUND_TYPE::COUNT_DOWN), 2 + 11);
    RunFor(2);
    EXPECT_EQ(Scene::Current().Name(), "LoadingScene");
}

TEST_F(LegacyView, TheClipNamesFollowTheirFamilies) {
    const std::vector<std::string>& names = ClipFactory::getInstance().ClassList();
    // The ending depends on the family: O_Rock takes a plain number and O_Shark a gem code. That
    // is why O_Rock_G1 must not turn up below.
    EXPECT_THAT(names, testing::IsSupersetOf({"G1_Collect", "B_ConditionBoard", "O_Rock_5", "O_Shark_G8",
                                              "CC_CombineCross_G1", "I_IceCover_5", "E_UFOChooseClip_G3"}));
    EXPECT_THAT(names, testing::Each(testing::Not(testing::AnyOf("O_Rock_G1", "O_G1", "O_Ivy"))));
    EXPECT_EQ(names.back(), "H5");
    // A bare gem code is not a clip name, and asking for one throws instead of returning an empty
    // clip.
    EXPECT_THROW((void)ClipFactory::getInstance().getClip("G1"), std::out_of_range);
}

using LegacyTables = RuntimeTest;

TEST_F(LegacyTables, AreReadOnceAndKeepWhatCameBeforeAMistake) {
    const std::filesystem::path assets = Files::DataDir() / "assets";
    // The ic_game record sits inside a group and its name has an element within the text, so the
    // reader must search deeper levels and join the pieces to "Bay two". The second ic_ball has
    // two ids, which is the mistake.
    ASSERT_TRUE(Files::Write(assets / "data/tables.xml", R"(<all>
        <group><ic_game><id>1</id><name>Bay <b>two</b></name></ic_game></group>
        <ic_ball><id>7</id></ic_ball>
        <ic_ball><id>8</id><id>9</id></ic_ball></all>)"));
    // The new assets folder takes effect with the restart, so that has to come before the first
    // load.
    options.assetsDir = assets;
    Restart();

    LoadXmlData->loadMap("tables");
    // There is no such file, but the game table is already filled, so nothing is read and the
    // first record stays.
    LoadXmlData->loadMap("missing");
    EXPECT_THAT(*LoadXmlData->gameObj,
                testing::ElementsAre(LoadXmlData::Record{{"id", "1"}, {"name", "Bay two"}}));
    // The repeated id throws, yet the ball read before it is kept.
    EXPECT_THROW(LoadXmlData->loadBall("tables"), std::runtime_error);
    EXPECT_THAT(*LoadXmlData->ballObj, testing::SizeIs(1));
    EXPECT_THROW(LoadXmlData->loadLocalingameItem(), std::runtime_error);
}

}  // namespace
}  // namespace glacet
