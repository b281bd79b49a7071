/// Ivy: a gripping cover that spreads. It grows without holding the turn, so the player may already be making
/// the next move when the new cell is ready.
#pragma once

#include "pieces/obstacles/CoverObstacle.h"
#include "pieces/obstacles/Spreader.h"
#include "platform/anim/Routine.h"

namespace glacet {

class IvyRoot final : public Spreader {
public:
    using Spreader::Spreader;

private:
    [[nodiscard]] BaseObstacleObject* MakeCell() override;
    void SpreadTo(BaseGem* gem) override;
    Routine Grow(BaseGem* gem);
};

class IvyObject final : public GrippingCover {
public:
    IvyObject(const b_object& obj, IvyRoot* manager) : GrippingCover(obj), _manager(manager) {}

private:
    void OnDestroyed() override { _manager->DeleteCell(this); }

    IvyRoot* _manager;
};

}  // namespace glacet
