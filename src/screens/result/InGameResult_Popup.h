/// Announces for a second how the level has ended. As it closes it tells the server, whose reply opens the
/// clear or the fail popup; a refusal is told, and leads back to the map.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

class GameEngine;

class InGameResult_Popup final : public UiBase {
public:
    struct InGameResultParam : UiParamOf<UiType::InGameResult> {
        bool isClear = false;
        int Level = 0;
        int score = 0;
        GameEngine* Engine = nullptr;
    };

    using UiBase::UiBase;

    /// Ends the engine's level as a failure.
    static void OpenAsFailure(GameEngine* engine);

    void Init() override;
    void Enter() override;
    void Exit() override;

    /// Whether that many more stars would earn the next key of the level's stage.
    [[nodiscard]] bool IsCheckkeyReward(int statPoint) const;

private:
    Routine CoCountdown();

    InGameResultParam _param;
};

}  // namespace glacet
