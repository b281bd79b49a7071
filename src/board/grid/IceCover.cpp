/*
 * Draws a cover of ice on a piece, fades it for a moment on Pulse, and breaks it on pop. Whether
 * there is a cover depends on the piece's health, which setHealth reads afresh each time it runs.
 */
#include "board/grid/IceCover.h"

#include "board/data/GemType.h"
#include "board/grid/BaseGem.h"
#include "board/view/t_util.h"
#include "platform/render/SpriteRenderer.h"

namespace glacet {
namespace {

constexpr float kBreakSeconds = 0.3f;
constexpr float kBrokenScale = 0.5f;
constexpr float kBrokenAlpha = 0.2f;
/// One step of depth in front of the piece.
constexpr float kLift = t_util::DepthToZ(Depth::kCover) - t_util::DepthToZ(Depth::kPiece);

}  // namespace

IceCover::IceCover(BaseGem& gem) : Owner(&gem), _gem(gem) {
    setHealth();
}

void IceCover::setHealth() {
    if (_skin) _skin->Object().Destroy();
    if (_gem.health <= 0 || !_gem.skin()) return;

    SceneObject* cover = t_util::LoadSprite(GEM_TYPE::ICE_COVER, _gem.skin());
    // The cover is a child of the piece's sprite, so this is an offset from the piece and not a
    // depth on the board.
    cover->transform.position.z = kLift;
    _skin = cover->GetComponent<SpriteRenderer>();
}

void IceCover::Pulse(float seconds) {
    _fade.Kill();
    _fade = Tween::Fade(this, _skin, 0, seconds).OnComplete([this, seconds] { unselect(seconds); });
}

void IceCover::unselect(float seconds) {
    _fade.Kill();
    _fade = Tween::Fade(this, _skin, 1, seconds);
}

void IceCover::pop() {
    if (_gem.hasObstacle || !_skin) return;

    SceneObject& cover = _skin->Object();
    // A pulse still running would work against the fade below and bring the cover back to full
    // strength.
    _fade.Kill();
    Tween::Fade(this, _skin, kBrokenAlpha, kBreakSeconds);
    Tween::Scale(this, &cover, cover.transform.scale * kBrokenScale, kBreakSeconds).OnComplete([this] {
        // Health is read when the animation ends: if some is left, a whole cover replaces the
        // shrunken one, otherwise the piece stays bare.
        setHealth();
    });
    t_util::PlayEffect("IceCover", _gem.ScreenPosition());
}

}  // namespace glacet
