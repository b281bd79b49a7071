/// The banner that names the level's goals as play begins. It closes by itself.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

class GameEngine;

class InGameStart_Popup final : public UiBase {
public:
    struct InGameStartParam : UiParamOf<UiType::InGameStart> {
        GameEngine* engine = nullptr;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override { StartCoroutine(CoCountdown()); }

private:
    Routine CoCountdown();
};

}  // namespace glacet
