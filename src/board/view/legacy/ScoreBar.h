/// The star gauge that the HUD has replaced, and the burst of stars that flew to it. Nothing makes either.
#pragma once

#include <array>

#include "platform/scene/SceneObject.h"

namespace glacet {

/// Its stars go under the scene's objects "LargeStar", "MidiumStar" and "SmallStar", where there are such.
class ScoreStarParticle final : public Component {
public:
    static ScoreStarParticle* Create();

    /// From a point of the stars' parents, counted downwards, to a point of the world. Only the first call
    /// acts.
    void init(float sX, float sY, float tX, float tY);

private:
    void Awake() override;

    std::array<Handle<SceneObject>, 3> _stars;
    bool _isPlaying = false;
};

class ScoreBar {
public:
    /// Starts the count of stars afresh.
    ScoreBar();

    /// Does nothing without `tree_mc`.
    void createStarParticle(float sX, float sY) const;

    /// Where the stars fly to.
    Handle<SceneObject> tree_mc;
};

}  // namespace glacet
