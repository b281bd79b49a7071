/// A cell obstacle that eats the single special gems beside it during a move, one at a time. They do not go
/// off. Only an item or the end of the level removes it.
#pragma once

#include "pieces/obstacles/CellObstacle.h"

namespace glacet {

class Shark final : public CellObstacle {
public:
    explicit Shark(const b_object& obj) : CellObstacle(obj, {}) {}

    void checkTurn() override;

private:
    void Bite(BaseGem* prey);
    void completeMotion(BaseGem* prey);

    bool _isBiting = false;
};

}  // namespace glacet
