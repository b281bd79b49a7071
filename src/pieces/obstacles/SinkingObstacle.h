/// A cell obstacle that falls with the gems, and leaves when it reaches the bottom of its column.
#pragma once

#include "pieces/obstacles/CellObstacle.h"

namespace glacet {

class SinkingObstacle : public CellObstacle {
public:
    void switched() override;

protected:
    using CellObstacle::CellObstacle;

private:
    void Attach() override;
    void Remove() override;
    void onDrop(BaseGem* gem, int atRow, int atCol);
    void checkEnd();
};

class PufferFish final : public SinkingObstacle {
public:
    explicit PufferFish(const b_object& obj) : SinkingObstacle(obj, {.canSwap = true, .falls = true}) {}
};

class Urchin final : public SinkingObstacle {
public:
    explicit Urchin(const b_object& obj) : SinkingObstacle(obj, {.falls = true}) {}
};

}  // namespace glacet
