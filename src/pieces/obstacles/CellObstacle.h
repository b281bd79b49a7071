/// An obstacle that fills its cell. The piece there stays in the grid to keep the place, but is hidden, joins
/// no run, and goes when the obstacle goes.
#pragma once

#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet {

class CellObstacle : public BaseObstacleObject {
public:
    [[nodiscard]] bool LocksPiece() const override { return !_traits.canSwap; }

protected:
    struct Traits {
        bool canSwap = false;
        bool falls = false;
        /// Otherwise blasts pass over it.
        bool canPop = false;
        /// The piece's `type` becomes the obstacle's code, so that its neighbours and blasts can tell it
        /// apart.
        bool lendsType = false;
        /// Boosters refuse the piece, and it is dimmed while one is aimed.
        bool countsAsCover = true;
    };

    CellObstacle(const b_object& obj, Traits traits) : BaseObstacleObject(obj), _traits(traits) {}

    void Attach() override;
    void OnDestroyed() override;

private:
    Traits _traits;
};

/// Only an item or the end of the level removes it.
class SeaSnake final : public CellObstacle {
public:
    explicit SeaSnake(const b_object& obj) : CellObstacle(obj, {.countsAsCover = false}) {}
};

/// Like the sea snake, but it falls.
class SeaUrchin final : public CellObstacle {
public:
    explicit SeaUrchin(const b_object& obj) : CellObstacle(obj, {.falls = true}) {}
};

}  // namespace glacet
