/// Sits on a piece, which can then neither be swapped nor popped, and jumps onto another at the end of every
/// move. It leaves when it finds none.
#pragma once

#include "board/engine/Hold.h"
#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet {

class LeopardSeal final : public BaseObstacleObject {
public:
    explicit LeopardSeal(const b_object& obj) : BaseObstacleObject(obj), _random(Random::Shared().Fork()) {}

    [[nodiscard]] bool LocksPiece() const override { return true; }
    void startTurn() override;
    void moveObject() override;
    void checkTurn() override { _hold.Release(); }
    void endTurn() override;

private:
    void Attach() override;
    void OnDestroyed() override;
    /// Clears any run that the piece stands in, or delivers it.
    void ReleaseGem();
    [[nodiscard]] BaseGem* DrawTarget();
    void JumpOnto(BaseGem* gem);

    Random _random;
    /// From the start of a move until the board first settles.
    Hold _hold;
    Tween _jump;
    bool _isJumpDue = false;
};

}  // namespace glacet
