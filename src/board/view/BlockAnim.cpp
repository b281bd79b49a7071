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

void BlockAnim::ChangeName() {
    _sprite->scale = {1, 1};
}

void BlockAnim::CheckSize() {
    if (_strongScale >= kLargest) _isGrowing = false;
    if (_strongScale <= kSmallest) _isGrowing = true;
    _strongScale += _isGrowing ? kStrongStep : -kStrongStep;
    _gentleScale += _isGrowing ? kGentleStep : -kGentleStep;
}

void BlockAnim::FixedUpdate() {
    CheckSize();
    _sprite->scale = {type == BlockType::Bomb ? _gentleScale : _strongScale,
                      type == BlockType::HorrizonBomb ? _gentleScale : _strongScale};
}

}  // namespace glacet
