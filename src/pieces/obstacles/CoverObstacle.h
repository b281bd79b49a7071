/// An obstacle that rides on a gem, which stays a gem and joins runs. The first hit on the gem removes it.
#pragma once

#include "pieces/obstacles/BaseObstacleObject.h"

namespace glacet {

class CoverObstacle : public BaseObstacleObject {
protected:
    /// `lift` is how far above the gem's centre the sprite sits, in board units.
    explicit CoverObstacle(const b_object& obj, float lift = 0) : BaseObstacleObject(obj), _lift(lift) {}

    void Attach() override;
    void onClear(BaseGem* gem) override;

private:
    float _lift;
};

/// A cover that keeps its gem from being swapped, and lends it a point of health with which to outlive the
/// hit.
class GrippingCover : public CoverObstacle {
public:
    [[nodiscard]] bool LocksPiece() const override { return true; }

protected:
    using CoverObstacle::CoverObstacle;

    void Attach() override;
    void Remove() override;
    void onComplete() override;
};

/// Takes its lent point back at the end of its fade, when no hit has used it up.
class SeaWeed final : public GrippingCover {
public:
    explicit SeaWeed(const b_object& obj);

private:
    void Remove() override;
    void onComplete() override;

    /// It went without a hit, which would have taken the lent point.
    bool _owesPoint = false;
};

}  // namespace glacet
