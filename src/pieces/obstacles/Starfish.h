/// Stays on its cell while pieces fall through it, and keeps whichever is there from being swapped. Only the
/// net or the end of the level removes it.
#pragma once

#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet {

class Starfish final : public BaseObstacleObject {
public:
    using BaseObstacleObject::BaseObstacleObject;

    [[nodiscard]] bool LocksPiece() const override { return true; }
    void moveObject() override { blockSwitch(); }
    void checkTurn() override { blockSwitch(); }

private:
    void Attach() override;
    void OnDestroyed() override { Release(); }
    void blockSwitch();
    void Release();

    /// The piece that is locked. `_gem` stays null, since the starfish follows none.
    BaseGem* _beforeGem = nullptr;
};

}  // namespace glacet
