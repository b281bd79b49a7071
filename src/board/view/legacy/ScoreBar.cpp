/*
 * Sends three stars of different size and speed from a point on the board to the gauge. The gauge
 * works out the target and creates a short-lived object, which makes the stars when it wakes and
 * sets them flying once it is given the two points. Each star destroys itself on arrival, and the
 * object that launched them goes when the slowest is done.
 */
#include "board/view/legacy/ScoreBar.h"

#include <cmath>

#include "board/data/GameState.h"
#include "platform/anim/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace glacet {
namespace {

struct StarKind {
    std::string_view name;
    std::string_view parent;
    float scale;
    float seconds;
};

/// The slowest comes first.
constexpr auto kStars = std::to_array<StarKind>({
    {"ef_starL", "LargeStar", 30, 0.7f},
    {"ef_starM", "MidiumStar", 22, 0.6f},
    {"ef_starS", "SmallStar", 15, 0.5f},
});

constexpr float kStartOffset = 120;

float InOutCircular(float t) {
    const float fromEnd = 2 * std::min(t, 1 - t);
    const float way = (1 - std::sqrt(1 - fromEnd * fromEnd)) / 2;
    return t < 0.5f ? way : 1 - way;
}

}  // namespace

ScoreStarParticle* ScoreStarParticle::Create() {
    return SceneObject::Create("ScoreStarParticleObj")->AddComponent<ScoreStarParticle>();
}

void ScoreStarParticle::Awake() {
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        const StarKind& kind = kStars[i];
        // There must be no more kinds than the three places in `_stars`.
        _stars[i] =
            Instantiate("Prefabs/OlderUI/" + std::string(kind.name), Scene::Current().Find(kind.parent));
        if (_stars[i]) _stars[i]->transform.scale = {kind.scale, kind.scale};
    }
}

void ScoreStarParticle::init(float sX, float sY, float tX, float tY) {
    if (std::exchange(_isPlaying, true)) return;
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        SceneObject* star = _stars[i];
        if (!star) continue;
        star->transform.position = {sX, -(sY + kStartOffset), 1};
        // Read back after the local position is set, since the flight is in world space. The
        // target takes over its z, so the star keeps its depth.
        const Vec3 from = star->WorldPosition();
        const Vec3 to{tX, tY, from.z};
        const auto fly = [=](float t) { star->SetWorldPosition(Lerp(from, to, InOutCircular(t))); };
        Tween::Value(star, 0, 1, kStars[i].seconds, fly).OnComplete([star] { star->Destroy(); });
    }
    // Relies on the first kind being the slowest.
    After(this, Seconds(kStars.front().seconds), [this] { Object().Destroy(); });
}

ScoreBar::ScoreBar() {
    GAME_STATE->STAR_CNT = 0;
}

void ScoreBar::createStarParticle(float sX, float sY) const {
    if (!tree_mc) return;
    const Vec3 target = tree_mc->WorldPosition();
    // Aims to the right of the gauge's origin by its x scale: at 100 with a scale of 20, the stars
    // fly to 120.
    ScoreStarParticle::Create()->init(sX, sY, target.x + tree_mc->transform.scale.x, target.y);
}

}  // namespace glacet
