/// Drives the scene "EngineTest": the board engine without server, login or screens. Any level is loaded by
/// its number; keys arm the boosters (Q W E R) and the paid items (A S D), and add moves (F).
///
/// It plays the shipped catalogues and levels. A JSON list named BallData, ItemData, IngameItem or LevelData
/// in `PuzzleEngine/Engine_Resources/json` of the data folder takes the place of the shipped one.
#pragma once

#include <string>
#include <vector>

#include "board/engine/GameEngine.h"
#include "framework/app/MonoSingleton.h"
#include "framework/services/IAudioController.h"

namespace glacet {

class Button;
class InputField;
class Text;

class TestMain final : public MonoSingleton<TestMain> {
public:
    class FakeAudio final : public IAudioController {
    public:
        void Play(std::string_view) override {}
        void Stop(std::string_view) override {}
    };

    struct TestPopupBase {
        virtual ~TestPopupBase() = default;
        void Show();
        void Hide() const { main->SetActive(false); }
        virtual void OnAfterShow() {}

        SceneObject* main = nullptr;
    };

    struct ContinuePopup final : TestPopupBase {
        Text* fail_Text = nullptr;
    };

    /// Hides itself after a while.
    struct StartPopup final : TestPopupBase {
        void OnAfterShow() override;
    };

    /// Gives each colour's code in the line its colour.
    static std::string GetBlockType(std::string statusStr);

    void Configure(const Properties& properties) override;

    GameEngine* gameEngine = nullptr;
    ContinuePopup continuePopup;
    StartPopup startPopup;
    /// In the order of their keys.
    std::vector<Button*> boostItem_btns;
    std::vector<Button*> inGameItem_btns;

private:
    void Start() override;
    void Update() override;
    void ListenToEngine();
    void ShowGoals() const;
    void OnFailed(GameEngine::FailType reason);
    void Clk_LoadLevel();
    void Clk_ContinuePopup_Continue() const;
    void Clk_ContinuePopup_Exit() const { continuePopup.Hide(); }

    Text* _moveText = nullptr;
    Text* _scoreText = nullptr;
    Text* _goalCntText = nullptr;
    InputField* _inputLevelField = nullptr;

    FakeAudio _audio;
    std::vector<LevelData> _levels;
    GameEngine::FailType _failType = GameEngine::FailType::None;
};

}  // namespace glacet
