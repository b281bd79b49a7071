/// The state in which a level is played: it hands the engine its catalogues and the level, and the play
/// screen what the player brought along.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/engine/IEngineLog.h"
#include "framework/app/states/StateBase.h"

namespace glacet {

class GameEngine;
struct LevelData;

class PlayState final : public StateBase {
public:
    /// Every switch to `State::Play` carries one.
    struct PlayStateParam final : IStateParam {
        [[nodiscard]] State GetOwnerType() const override { return State::Play; }

        std::shared_ptr<const LevelData> levelData;
        /// The ids of the boosters chosen before the level.
        std::vector<int> magicItems;
        int extraMove = 0;
        /// Those that the player was shown for the collect goal.
        std::vector<std::string> collectColors;
    };

    class EngineLog final : public IEngineLog {
    public:
        void Show(std::string_view message) override;
    };

    [[nodiscard]] std::string_view GetSceneName() const override { return "PlayScene"; }
    [[nodiscard]] UiType GetSceneUiType() const override { return UiType::PlaySceneUi; }

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    Handle<GameEngine> _engine;
};

}  // namespace glacet
