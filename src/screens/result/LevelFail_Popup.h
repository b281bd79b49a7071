/// Shows what was left of the goals of a level that is lost or given up, and offers a retry or the lobby.
#pragma once

#include "screens/result/LevelEnd_Popup.h"

namespace glacet {

class GameEngine;

class LevelFail_Popup final : public LevelEnd_Popup {
public:
    struct LevelFailParam : UiParamOf<UiType::LevelFail> {
        int level = 0;
        /// The player has quit from the settings.
        bool IsQuittingLevel = false;
        GameEngine* Engine = nullptr;
    };

    using LevelEnd_Popup::LevelEnd_Popup;

    static void Open(int level, GameEngine* engine, bool isQuittingLevel);

    void Init() override;
    void Enter() override { ShowTitle(_param.level); }

private:
    void OnCloseButton() override;
    void ShowGoalUIs() const;
    void Clk_Retry();

    LevelFailParam _param;
};

}  // namespace glacet
