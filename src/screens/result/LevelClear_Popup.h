/// Shows what a cleared level has earned. Each of its buttons leads on: past the reward of a key and the
/// stage's gate, where those are due, to the next level.
#pragma once

#include <cstdint>

#include "screens/result/LevelEnd_Popup.h"

namespace glacet {

class LevelClear_Popup final : public LevelEnd_Popup {
public:
    struct LevelClearParam : UiParamOf<UiType::LevelClear> {
        int level = 0;
        int score = 0;
        std::int64_t rewardCoin = 0;
        /// The clear has earned a key of the stage.
        bool isGetKey = false;
    };

    using LevelEnd_Popup::LevelEnd_Popup;

    void Init() override;
    void Enter() override;

private:
    void OnCloseButton() override;
    void NextStage();

    LevelClearParam _param;
    bool _isLeaving = false;
};

}  // namespace glacet
