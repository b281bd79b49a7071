/// Waste water: a cell obstacle that spreads, and that a clear on it or beside it washes away. A sewer is a
/// cell of it that nothing washes away.
#pragma once

#include "pieces/obstacles/CellObstacle.h"
#include "pieces/obstacles/Spreader.h"

namespace glacet {

class WasteWater final : public Spreader {
public:
    using Spreader::Spreader;

private:
    [[nodiscard]] BaseObstacleObject* MakeCell() override;
    [[nodiscard]] bool isInfectableGem(const BaseGem* gem) const override;
    void SpreadTo(BaseGem* gem) override;
};

class WasteWaterObject final : public CellObstacle {
public:
    WasteWaterObject(const b_object& obj, WasteWater* manager)
        : CellObstacle(obj, {.canPop = true}), _manager(manager) {}

    /// Hides the cell until it has welled up.
    void PlayAppearance();

private:
    void Attach() override;
    void BindNeighbours() override;
    void onClear(BaseGem*) override { Remove(); }
    /// The cell stays in play until it has faded.
    void Remove() override;
    void onComplete() override;
    void OnDestroyed() override;
    [[nodiscard]] bool IsSewer() const;

    WasteWater* _manager;
    bool _isKilled = false;
};

}  // namespace glacet
