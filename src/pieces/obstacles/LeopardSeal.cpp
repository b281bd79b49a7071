#include "pieces/obstacles/LeopardSeal.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "board/data/Config.h"
#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {

constexpr float kJumpSeconds = 0.3f;
/// How high the jump goes above the line between the two cells, in board units: most of a cell.
constexpr float kJumpHeight = 56;
constexpr int kPlainPieces = 1;
constexpr int kSpecialGemsToo = 2;

}  // namespace

void LeopardSeal::Attach() {
    _gem->obstacleObject = this;
    _gem->switchable = false;
    _gem->canPop = false;
}

void LeopardSeal::startTurn() {
    if (GAME_STATE->FREEZE_OBSTACLE) return;
    _hold = _engine->HoldTurn();
    _isJumpDue = true;
}

// The sprite does not ride on the piece's, because the seal outlives a piece that a shark or a tap takes.
void LeopardSeal::moveObject() {
    if (!_gem || _gem->isDestroy) return;
    BaseObstacleObject::moveObject();
    if (!_gem->movingDelayChecking) return;
    _jump.Kill();
    const Vec2 position = _gem->ScreenPosition();
    t_util::setSprOriginPosition(Skin(), position.x, position.y);
}

void LeopardSeal::endTurn() {
    if (GAME_STATE->FREEZE_OBSTACLE || GAME_STATE->SHUFFLE_ON || !std::exchange(_isJumpDue, false)) return;
    ReleaseGem();
    if (BaseGem* target = DrawTarget()) {
        JumpOnto(target);
    } else {
        Remove();
    }
}

void LeopardSeal::ReleaseGem() {
    BaseGem* gem = std::exchange(_gem, nullptr);
    if (!gem || gem->isDestroy) return;
    gem->obstacleObject = nullptr;
    gem->switchable = gem->getModel()->switchable;
    gem->canPop = !GEM_TYPE::IsBringDown(gem->getType());
    _engine->checkCombo({gem});
    if (!gem->isDestroy) _engine->CheckBringDown(gem);
}

BaseGem* LeopardSeal::DrawTarget() {
    GemList candidates = _container->getOnBoardGemOf(kPlainPieces);
    if (candidates.empty()) candidates = _container->getOnBoardGemOf(kSpecialGemsToo);
    if (candidates.empty()) return nullptr;
    // The last piece of the board is taken only when no other is left.
    return candidates[_random.Range(0, static_cast<int>(candidates.size()) - 1)];
}

void LeopardSeal::JumpOnto(BaseGem* gem) {
    _gem = gem;
    Attach();
    MoveTo(gem->GridCell());
    SceneObject* skin = Skin();
    if (!skin) return;
    // An arc, so that it is seen to leap over the pieces between, not to slide through them.
    const Vec3 from = skin->WorldPosition();
    const Vec3 to = AtDepth(gem->ScreenPosition(), t_util::DepthToZ(Depth::kObstacle));
    const float height = kJumpHeight * CONST_VALUE->ScreenScale;
    _jump = Tween::Value(this, 0, 1, kJumpSeconds,
                         [sprite = Handle<SceneObject>(skin), from, to, height](float t) {
                             if (!sprite) return;
                             Vec3 now = from + (to - from) * t;
                             now.y += height * std::sin(std::numbers::pi_v<float> * t);
                             sprite->SetWorldPosition(now);
                         })
                .WithEase(Ease::InOutSine);
}

void LeopardSeal::OnDestroyed() {
    _hold.Release();
    ReleaseGem();
}

}  // namespace glacet
