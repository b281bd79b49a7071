/// Components of an earlier play scene. No scene carries them now.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

/// Shows a backdrop, a tile and a gem.
class GameMain final : public Component {
    void Start() override;
};

/// Counts how often one level has ended without a clear.
class GameScreen final : public Component {
public:
    void loadGame(int gid);
    void onDestroyGame();

    [[nodiscard]] int FailCount() const { return _failCount; }

private:
    int _gid = 0;
    int _failCount = 0;
};

class InGameBtnManager final : public Component {
    void Start() override;
};

}  // namespace glacet
