/// Which stage a level lies on. Both are numbered from 1.
#pragma once

namespace glacet {

struct StageData {
    static constexpr int kLevelsPerStage = 15;

    static constexpr int GetStageLv(int gameLv) {
        return gameLv / kLevelsPerStage + (gameLv % kLevelsPerStage > 0 ? 1 : 0);
    }
    static constexpr bool IsLastStageGameLv(int gameLv) { return gameLv % kLevelsPerStage == 0; }
};

}  // namespace glacet
