/// The main screen of the play state, which lasts for one level. It starts the two bars, and answers the
/// level's start, clear and failure with their popups.
#pragma once

#include <vector>

#include "board/engine/GameEngine.h"
#include "framework/app/states/State.h"
#include "framework/ui/UiBase.h"
#include "platform/render/PreparedPictures.h"

namespace glacet {

class Hud_InGame_Bottom;
class Hud_InGame_Top;
class UiExtraMove;

class PlaySceneUi final : public UiBase {
public:
    struct PlaySceneUiUiParam : UiParamOf<UiType::PlaySceneUi> {
        GameEngine* engine = nullptr;
        /// The ids of the boosters chosen before the level.
        std::vector<int> magicItems;
        int extraMove = 0;
    };

    explicit PlaySceneUi(UiContext* context);

    void Init() override;
    void Enter() override;

    /// Decodes the backdrop of the level that the play state's parameter brings.
    static PreparedPictures Prepare(const IStateParam* param);

private:
    void ShowRefusal() const;
    void OnLevelStarted();
    Routine CoShowExtraMove();
    void OnLevelCleared(const GameEngine::GameClearInfo& info) const;
    void OnLevelFailed(GameEngine::FailType type) const;

    PlaySceneUiUiParam _param;
    Hud_InGame_Top* _hudTop = nullptr;
    Hud_InGame_Bottom* _hudBottom = nullptr;
    UiExtraMove* _extraMove = nullptr;
};

}  // namespace glacet
