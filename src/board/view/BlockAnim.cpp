/*
 * Moves two scale values up and down together at each fixed step, and picks by the bomb's type
 * which of them stretches which axis.
 */
#include "board/view/BlockAnim.h"

#include "platform/render/SpriteRenderer.h"

namespace glacet {
namespace {

constexpr float kSmallest = 0.9f;
constexpr float kLargest = 1.1f;
constexpr float kStrongStep = 0.007f;
constexpr float kGentleStep = 0.0015f;

}  // namespace

void BlockAnim::Awake() {
    _sprite = Object().GetComponent<SpriteRenderer>();
}

// The two values are left alone, so the pulse goes on from where it was.
void BlockAnim::ChangeName() {
    _sprite->scale = {1, 1};
}

// The limits are tested before the step, so the scale may overshoot them by less than one step.
// From 1 it first shrinks, reaching about 0.895 after 15 steps while the gentle value is near
// 0.978, and then both turn.
void BlockAnim::CheckSize() {
    if (sizeValue >= kLargest) IsChange = false;
    if (sizeValue <= kSmallest) IsChange = true;
    sizeValue += IsChange ? kStrongStep : -kStrongStep;
    sizeValue_y += IsChange ? kGentleStep : -kGentleStep;
}

void BlockAnim::FixedUpdate() {
    CheckSize();
    _sprite->scale = {type == BlockType::Bomb ? sizeValue_y : sizeValue,
                      type == BlockType::HorrizonBomb ? sizeValue_y : sizeValue};
}

}  // namespace glacet
