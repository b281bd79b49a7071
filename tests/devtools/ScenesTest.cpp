/*
 * Launches the developers' test scenes by name and operates them as a person would, by keys,
 * buttons and typed text. Results are read from the screen, the log, the engine and the requests
 * that the backend has recorded. The engine tests go through a level loaded by number, while the
 * protocol and picture tests need only the scene's own start, so most of their work is done when
 * Open returns.
 */
#include <gmock/gmock.h>

#include "board/data/GameState.h"
#include "devtools/scenes/DecoTest.h"
#include "devtools/scenes/TestMain.h"
#include "platform/core/Settings.h"
#include "platform/device/Input.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/ui/RawImage.h"
#include "support/JourneyTest.h"

namespace glacet {
namespace {

class TestScenes : public JourneyTest {
protected:
    // The half second lets the scene start and its first requests finish. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void Open(const std::string& sceneAndOptions) {
        Launch("--scene " + sceneAndOptions);
        ASSERT_TRUE(Drive("wait 0.5"));
    }

    // Uses EXPECT because a fatal gtest assertion needs a function that returns void. The engine
    // is fetched after "ready", and the reference belongs to the scene now running.
    GameEngine& LoadLevel(int level) {
        EXPECT_TRUE(Drive(fmt::format(
            "click inputLevel_Field \n type {} \n key Return \n until ready \n click endTutorial_Button",
            level)));
        return *TestMain::Instance()->gameEngine;
    }

    static SceneObject& Named(std::string_view name) { return *Scene::Current().Find(name); }
};

TEST_F(TestScenes, TheEngineSceneContinuesWithMovesThatSuitTheFailure) {
    Open("EngineTest");
    GameEngine& engine = LoadLevel(3);
    // With one move left, the next play uses it up and the level fails for lack of moves.
    engine.RxCurMove().Set(1);
    ASSERT_TRUE(Drive("play \n # shows: Failed : FailMove \n click continue_Button \n until ready"));
    EXPECT_EQ(engine.RxCurMove().Value(), 1);

    // The same button now reacts to a bomb: the moves go from 1 to 4, and F then adds five to make
    // 9. Leaving by the exit button below keeps the 9.
    engine.EndGame(GameEngine::FailType::FailBomb);
    ASSERT_TRUE(
        Drive("click continue_Button \n until ready \n # shows: Move: 4 \n key F \n # shows: Move: 9"));
    engine.EndGame(GameEngine::FailType::FailBomb);
    EXPECT_TRUE(Drive("click exit_Button \n # hides: Failed \n # shows: Move: 9"));
}

TEST_F(TestScenes, TheEngineSceneArmsOneThingAFrameByKeyOrButton) {
    Open("EngineTest");
    GameEngine& engine = LoadLevel(3);
    // Both keys go down in one frame and come up in the next. Only Q's tool may be armed, which
    // the first pass of the following loop confirms.
    for (const bool isDown : {true, false}) {
        Input::QueueKey("A", isDown);
        Input::QueueKey("Q", isDown);
        Runtime::Current().Frame();
    }
    EXPECT_FALSE(GAME_STATE->HARD_CURRENCY_ON);

    for (const char* key : {"W", "E", "R"}) {
        // Checks what the previous key armed: Q before W, W before E, E before R. R itself is
        // checked after the loop. Cancelling makes room for the next tool, so a leftover cannot
        // pass for a new one.
        EXPECT_TRUE(GAME_STATE->MAGIC_TOOL_ON) << "before " << key;
        engine.CancelMagicItem();
        ASSERT_TRUE(Drive(fmt::format("click Key_{}", key)));
    }
    EXPECT_TRUE(GAME_STATE->MAGIC_TOOL_ON);
    engine.CancelMagicItem();
    for (const auto& [key, iid] : {std::pair{"A", 2}, {"S", 3}, {"D", 5}}) {
        ASSERT_TRUE(Drive(fmt::format("click Key_{}", key)));
        EXPECT_TRUE(log.Contains(fmt::format("Run InGameItem, State: Running ild: {}", iid)));
        engine.CancelInGameItem();
    }
}

TEST_F(TestScenes, TheEngineSceneStopsAtAListThatItCannotRead) {
    Launch("--scene EngineTest");
    // Written after the launch but before the button loads it. The array is cut off, so parsing
    // must fail, and the keys pressed afterwards must leave the message standing.
    ASSERT_TRUE(Files::Write(Files::DataDir() / "PuzzleEngine/Engine_Resources/json/LevelData.json", "[{"));
    EXPECT_TRUE(Drive("wait 0.1 \n click load_Button \n key Q \n key A \n # shows: cannot be read"));
}

// The colour belongs to the code and not to its position, so both G1 are red. The counts stay
// outside the tags, and a code without a count is coloured too.
TEST(TestMainGoals, ColourEveryCode) {
    EXPECT_EQ(TestMain::GetBlockType("G1(3/10), G4(1/2), G1"),
              "<color=red>G1</color>(3/10), <color=cyan>G4</color>(1/2), <color=red>G1</color>");
}

TEST_F(TestScenes, TheProtocolScenePostsItsSevenFieldsAndNeverLogsTheToken) {
    Open("ProtocolTest");
    const std::string token = Settings::Current().String("protocol_test.apple_identity_token");
    const Json sent = *ParseJson(Backend().Journal("ma_get_user_data").at(0).Field("packet_param"));
    const Json wanted{{"provider", "APPLE"},
                      {"identifier", Settings::Current().String("protocol_test.apple_user_id")},
                      {"access_token", token},
                      {"device_id", "com.ombrix.glacet"},
                      {"device", "ios"},
                      {"userversion", "2.0.8"},
                      {"zip", "0"}};
    // Compares whole objects, so a surplus field fails as surely as a missing one.
    EXPECT_EQ(sent, wanted);
    EXPECT_FALSE(log.Contains(token));
    EXPECT_TRUE(log.Contains("\"member\""));
    // Counts lines that are exactly "Complete"; a longer line such as "getUserStream Complete" is
    // not included.
    EXPECT_EQ(std::ranges::count(log.lines, "Complete"), 2);
}

TEST_F(TestScenes, TheProtocolSceneComesToAnEndWithoutAServer) {
    // The port is one where no server is expected to listen, so the request fails, yet the stream
    // must complete and the loading state must be cleared.
    Open("ProtocolTest --set protocol_test.server=http://127.0.0.1:1/");
    EXPECT_TRUE(log.Contains("getUserStream Complete"));
    EXPECT_EQ(StateAt("/loading"), false);
}

TEST_F(TestScenes, ThePicturesArrive) {
    Open("AtlasTest");
    EXPECT_EQ(Named("view_Image").GetComponent<Image>()->sprite, RequireSprite("Icon_coin"));
    Open("ImageDownload");
    EXPECT_EQ(Backend().Journal("/v3.3/10150000000001/picture").size(), 6u);
    EXPECT_NE(Named("Picture_6").GetComponent<RawImage>()->texture, nullptr);
}

TEST_F(TestScenes, ADecorationShowsWhatItWrapsButThePlusButtonDoesNot) {
    Open("DecoTest");
    DecoTest& deco = *Scene::Current().FindComponent<DecoTest>();
    for (const char* part : {"bgImg", "deco1_Text", "AppleImg", "plusBtn"}) Named(part).SetActive(false);

    // Showing the plus button leaves the decoration it wraps hidden, so "x3" stays away. Showing
    // deco2 directly brings up "x3" and also the bgImg that was switched off above.
    deco.plusBtn->SetDeco(&*deco.deco2).Show();
    ASSERT_TRUE(Drive("click plusBtn \n # shows: Click Plus Btn! \n # hides: x3"));
    deco.deco2->Show();
    EXPECT_TRUE(Drive("# shows: x3 \n click bgImg"));
}

}  // namespace
}  // namespace glacet
