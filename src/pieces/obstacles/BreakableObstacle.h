/// A cell obstacle that wears away. It has the health of its piece, and loses a point to a clear beside it or
/// a blast on it. Each neighbour counts once until the pieces are looked at anew, and none counts while the
/// last loss is still playing.
#pragma once

#include "pieces/obstacles/CellObstacle.h"

namespace glacet {

class BreakableObstacle : public CellObstacle {
public:
    void setModel(const GemModel* model, SceneObject* parent) override;

protected:
    using CellObstacle::CellObstacle;

    void Attach() override;
    void BindNeighbours() override;
    void onClear(BaseGem* gem) override;
    void TakeHit();

    [[nodiscard]] virtual bool Feels(const BaseGem* neighbour) const;
    [[nodiscard]] virtual std::string_view BreakClip(int healthLeft) const = 0;
    /// Brings the sprites into line with `_health`, after a loss has played.
    virtual void ShowWear() {}

    int _health = 0;

private:
    void Remove() override;
    void OnDestroyed() override;

    bool _isPop = false;
};

/// Stays where it is, and shows a layer for each point of health.
class Rock final : public BreakableObstacle {
public:
    explicit Rock(const b_object& obj) : BreakableObstacle(obj, {.canPop = true, .lendsType = true}) {}

private:
    void Attach() override;
    void BindNeighbours() override;
    void onClear(BaseGem* gem) override;
    [[nodiscard]] std::string_view BreakClip(int healthLeft) const override;
    void ShowWear() override;
};

/// Falls, can be swapped, and stops the line of a blast. A blast on it always counts.
class WornTire final : public BreakableObstacle {
public:
    explicit WornTire(const b_object& obj)
        : BreakableObstacle(obj, {.canSwap = true, .falls = true, .canPop = true, .lendsType = true}) {}

private:
    void Attach() override;
    void onClearSelf(BaseGem* gem);
    [[nodiscard]] bool Feels(const BaseGem* neighbour) const override;
    [[nodiscard]] std::string_view BreakClip(int) const override { return "O_tire"; }
};

}  // namespace glacet
