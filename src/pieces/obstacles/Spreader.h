/// The unseen manager of an obstacle that grows over the board; a level has one for each such kind, for as
/// long as it has cells of it. At the end of a move in which none of its cells went, it takes one more piece.
#pragma once

#include <vector>

#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet {

class Spreader : public BaseObstacleObject {
public:
    explicit Spreader(const b_object& obj) : BaseObstacleObject(obj), _random(Random::Shared().Fork()) {}

    void setModel(const GemModel* model, SceneObject* parent) override;
    void startTurn() override { _expandAvailable = true; }
    void endTurn() override;
    /// The cells are told for themselves, and the manager goes with the last of them.
    void clearGame() override {}

    /// A new cell, bound to the piece there. The caller lists it with the factory.
    BaseObstacleObject* createObject(const GemModel* model, Cell cell);
    void DeleteCell(BaseObstacleObject* cell);

protected:
    [[nodiscard]] virtual BaseObstacleObject* MakeCell() = 0;
    [[nodiscard]] virtual bool isInfectableGem(const BaseGem* gem) const;
    virtual void SpreadTo(BaseGem* gem) = 0;

private:
    /// A plain gem beside one of the cells, or else a special one.
    [[nodiscard]] BaseGem* DrawTarget();

    std::vector<BaseObstacleObject*> _objects;
    Random _random;
    bool _expandAvailable = false;
};

}  // namespace glacet
