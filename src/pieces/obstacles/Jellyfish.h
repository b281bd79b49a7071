/// A cover that gives its gem another colour once in every move, avoiding runs while it can.
#pragma once

#include "pieces/obstacles/CoverObstacle.h"

namespace glacet {

class Jellyfish final : public CoverObstacle {
public:
    explicit Jellyfish(const b_object& obj);

    void startTurn() override { _started = true; }
    void checkTurn() override;

private:
    void changeColor();

    Random _random;
    /// The change of this move is still to come.
    bool _started = false;
};

}  // namespace glacet
