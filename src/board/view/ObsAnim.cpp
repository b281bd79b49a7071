/*
 * Starts the endless routine that suits the creature's type; an `O_Urchin` gets none and stays
 * still. Both routines move by a fixed amount per fixed step.
 */
#include "board/view/ObsAnim.h"

#include "platform/render/SpriteRenderer.h"

namespace glacet {
namespace {

constexpr float kSquashedHeight = 0.85f;
constexpr float kSquashStep = 0.007f;
constexpr double kJellyfishRestSeconds = 0.5;

constexpr float kBobDepth = 3;
constexpr float kBobStep = 0.08f;

}  // namespace

void ObsAnim::Start() {
    if (type == ObsType::O_Jellyfish) StartCoroutine(JellyAnim());
    if (type == ObsType::O_Shark) StartCoroutine(Shark());
}

Routine ObsAnim::JellyAnim() {
    // The reference is held for as long as the routine runs, so the renderer must stay on the
    // object.
    float& height = Object().GetComponent<SpriteRenderer>()->scale.y;
    while (true) {
        // Each round starts again at exactly 1, so rounding errors do not build up. It takes 22
        // steps to get down to about 0.846.
        for (height = 1; height > kSquashedHeight; height -= kSquashStep) co_await FixedStep();
        for (; height <= 1; height += kSquashStep) co_await FixedStep();
        co_await Seconds(kJellyfishRestSeconds);
    }
}

Routine ObsAnim::Shark() {
    // By steps from wherever the sprite stands, so that it may be moved meanwhile.
    constexpr int kSteps = static_cast<int>(kBobDepth / kBobStep) + 1;
    // Starts downwards. 3 / 0.08 is 37.5, cut to 37 and raised to 38 steps, so the shark sinks
    // 3.04 and climbs the same way back.
    for (float step = -kBobStep;; step = -step) {
        for (int i = 0; i < kSteps; ++i) {
            Object().transform.position.y += step;
            co_await FixedStep();
        }
    }
}

}  // namespace glacet
