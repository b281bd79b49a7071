/*
 * Runs one piece from its set-up through falls, highlights and damage to its removal. The grid
 * cell, the board position in `x` and `y`, and the sprite are kept apart, so a piece can own a new
 * cell while its sprite is still falling towards it. `move` closes that gap one step at a time and
 * reports the landing. `pop` plays the end or the damage and raises events, and the handlers of
 * those decide what becomes of the piece; `destroy` only takes away the sprite and marks it.
 */
#include "board/grid/BaseGem.h"

#include <algorithm>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/data/Shop.h"
#include "board/engine/GameEngine.h"
#include "board/grid/IceCover.h"
#include "board/view/GemLight.h"
#include "board/view/t_util.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/render/SpriteRenderer.h"

namespace glacet {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kUnselectSeconds = 0.1f;

constexpr float kDisappearSeconds = 0.3f;
constexpr float kDisappearScale = 0.5f;
constexpr float kDisappearAlpha = 0.2f;

/// A piece claims a visible cell while it is still far above the board. It fades in over the last hidden row,
/// in place of falling across the HUD.
float OpacityAt(int y) {
    // Most of a fall is on the board, where no setting is asked.
    const float opacity = std::clamp(static_cast<float>(y - kLastHiddenY) / Config::GEM_HEIGHT, 0.0f, 1.0f);
    // Runs from 0 at the centre of the last hidden row, through about one half at the board's top
    // edge, to 1 at the centre of the first visible row.
    return opacity == 1 || SHOP->NEXT_BLOCK_ON || GameEngine::Flags->IsDebugMode ? 1 : opacity;
}

}  // namespace

BaseGem::BaseGem(GameEngine* gameEngine) : Owner(gameEngine->Level()), engine(gameEngine) {}

// Defined here because `IceCover` is only declared in the header, and `unique_ptr` needs the whole
// type to delete it.
BaseGem::~BaseGem() = default;

void BaseGem::setModel(const GemModel* model, bool change, SceneObject* parent) {
    if (_model) return changeColor(model, parent);
    init(model, change, parent);
}

// Leaves `color` alone: only a later `changeColor` fills it in from a model.
void BaseGem::init(const GemModel* model, bool change, SceneObject* parent) {
    _model = model;
    type = model->gem_type;
    canPop = model->canPop;
    // A hole leaves before `LoadSkin`, so it has no sprite, and the methods below must cope with
    // that.
    if (type == GEM_TYPE::SKIP_BLOCK) return skipBlock();

    if (!change) health = model->health;
    switchable = model->switchable;
    extract = type == GEM_TYPE::BRING_DOWN;
    LoadSkin(type, parent, Depth::kPiece);
}

void BaseGem::skipBlock() {
    switchable = canPop = canDrop = isRender = false;
    extract = noDisappear = true;
}

void BaseGem::changeColor(const GemModel* model, SceneObject* parent) {
    _model = model;
    color = model->gem_type;
    switchable = model->switchable;
    canPop = model->canPop;
    if (color == GEM_TYPE::BRING_DOWN) extract = true;

    // An existing sprite only changes its picture, so `_renderer`, the fade and the position stay
    // valid.
    if (!_skin) return LoadSkin(color, parent, Depth::kPiece);
    t_util::ChangeSprite2(_skin, color);
}

void BaseGem::LoadSkin(std::string_view key, SceneObject* parent, float depth) {
    Destroy(_skin);
    _skin = t_util::LoadSprite(key, parent);
    // Not cleared when the sprite is destroyed, so test `_skin` before each use.
    _renderer = _skin->GetComponent<SpriteRenderer>();
    _skinDepth = depth;
    // The sprite is placed from `x` and `y`, which come from `row` and `col`. The cell must
    // therefore be set before the skin is loaded.
    setImagePosition();
    PlaceSkin();
    if (_iceCover) _iceCover->setHealth();
}

void BaseGem::PlaceSkin() {
    if (!_skin) return;
    t_util::set2dkPosition(_skin, static_cast<float>(x), static_cast<float>(y), _skinDepth);
    _skin->opacity = OpacityAt(y);
}

Vec2 BaseGem::ScreenPosition() const {
    return _skin ? _skin->WorldPosition().XY()
                 : t_util::ToScreen(static_cast<float>(x), static_cast<float>(y));
}

bool BaseGem::IsShown() const {
    return _skin && _renderer->IsEnabled();
}

void BaseGem::setPosition(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    if (row >= Config::START_ROW) {
        if (isRender) setRender(true);
    } else if (!SHOP->NEXT_BLOCK_ON || GAME_STATE->CURRENT_STATE == GAME_STATE::GAME_CLEAR) {
        // After the level is cleared, pieces in the hidden rows are hidden even if the next blocks
        // are on show. Otherwise that setting leaves them as they were.
        setRender(false);
    }
}

void BaseGem::setImagePosition() {
    x = GridCell().X();
    y = GridCell().Y();
}

void BaseGem::setSufflePosition(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    setImagePosition();
    PlaceSkin();
}

void BaseGem::setRender(bool on) {
    if (_skin) _renderer->SetEnabled(on || GameEngine::Flags->IsDebugMode);
}

Tween BaseGem::SlideTo(Vec2 screenPosition, float seconds) {
    return Tween::Move(this, _skin, AtDepth(screenPosition, t_util::DepthToZ(Depth::kPiece)), seconds);
}

// Speed grows before the piece moves. From rest at 2, the steps are 3, 4 and 5 units, so a fall of
// 10 units goes to 3, 7 and then 10, where the third step is cut short and the piece lands.
BaseGem::FallStep BaseGem::move() {
    if (destination < 0) return FallStep::None;

    const int target = Cell{destination, col}.Y();
    vy = std::min(vy + GRAVITY, _maxV);
    // A step that ends exactly on the target still counts as moving, so `Land` is first called one
    // step later.
    isMoving = y + vy <= target;
    if (y != target) {
        y = std::min(y + vy, target);
        // Asked once, as every falling piece comes here at every step.
        if (SceneObject* skin = _skin) {
            skin->opacity = OpacityAt(y);
            t_util::set2dkPositionY(skin, static_cast<float>(y));
        }
    }
    movingDelayChecking = true;
    return isMoving ? FallStep::None : Land();
}

BaseGem::FallStep BaseGem::Land() {
    vy = kRestSpeed;
    // The old value is compared, then lowered. The count goes 5 to 4 with a touchdown, then
    // silently down to 0, and the sixth call takes it to -1 and ends the fall. It is refilled only
    // then, so a piece sent further down during the pause reports no second touchdown.
    if (_currentDropDelay-- == dropDelay) return FallStep::Touchdown;
    if (_currentDropDelay >= 0) return FallStep::None;

    destination = -1;
    movingDelayChecking = false;
    _currentDropDelay = dropDelay;
    // Raised after the state is reset, so a handler can give the piece a new destination and start
    // a fresh fall.
    drEvent.Raise(this, row, col);
    return FallStep::Landed;
}

void BaseGem::setClearCondition(bool on) {
    // The mark cannot be taken back, and a second call does not replace the cover.
    if (!on || clearCondition) return;
    clearCondition = true;
    _iceCover = std::make_unique<IceCover>(*this);
}

// Health may drop below 0. Nothing is popped here; the caller acts on the result.
bool BaseGem::reduceHealth(int damage) {
    health -= damage;
    return health <= 0;
}

void BaseGem::FadeTo(float alpha, float seconds) {
    // Stopped even if the alpha already matches, or the old fade would carry it away again. One
    // handle serves highlights and `Disappear` alike, so the latest fade wins.
    _fade.Kill();
    if (_skin && _renderer->color.a != alpha) _fade = Tween::Fade(this, _renderer, alpha, seconds);
}

// A gem that is pointed out lights up: dimmed, it would look disabled and let the oil under it show through.
void BaseGem::Pulse(float seconds) {
    if (!CanHighlight()) return;
    GemLight::Pulse(*_skin, seconds);
    if (_iceCover) _iceCover->Pulse(seconds);
}

void BaseGem::Select() {
    Pulse(kPulseSeconds);
}

void BaseGem::normalToBright() {
    Pulse(kFlashSeconds);
}

void BaseGem::unselect() {
    // A piece taken by a match is left out, as this would cancel the fade of its pop.
    if (!CanHighlight()) return;
    FadeTo(1, kUnselectSeconds);
    if (_iceCover) _iceCover->unselect(kUnselectSeconds);
}

void BaseGem::brightToNormal() {
    unselect1();
    if (_iceCover && CanHighlight()) _iceCover->unselect(kFlashSeconds);
}

void BaseGem::Select1() {
    if (CanHighlight()) FadeTo(kDimAlpha, kFlashSeconds);
}

void BaseGem::unselect1() {
    if (CanHighlight()) FadeTo(1, kFlashSeconds);
}

Tween BaseGem::Disappear() {
    if (!_skin) return {};
    FadeTo(kDisappearAlpha, kDisappearSeconds);
    // Ends at half size and partly visible. The sprite itself stays until `destroy`.
    return Tween::Scale(this, _skin, _skin->transform.scale * kDisappearScale, kDisappearSeconds);
}

void BaseGem::pop(bool /*stop*/, bool special, bool showEffect) {
    if (isDestroy || getType() == GEM_TYPE::DESTINATION_BLOCK) return;

    if (_iceCover) {
        _iceCover->pop();
        if (health > 0) completeDestroyBomb();
    }
    // A coloured gem that survives keeps its sprite as it is, and only tells that it was hit.
    if (GEM_TYPE::IsColor(color) && health > 0) return gemEventPopFunc();

    // Read before the handlers run, since they may destroy the sprite and the effect belongs where
    // it was last seen.
    const Vec2 position = ScreenPosition();
    // Raised at once and again when the shrinking ends, so handlers must bear more than one call
    // for a single pop.
    completeDestroyBomb();
    // An obstacle that outlives the hit may hang on the sprite, and must not shrink with it.
    if (health <= 0 || !obstacleObject) Disappear().OnComplete([this] { completeDestroyBomb(); });
    if (showEffect && !clearCondition) PlayPopEffect(special, position);
    gemEventPopFunc();
}

void BaseGem::PlayPopEffect(bool special, Vec2 position) {
    // Tests `type`, which an obstacle may have overwritten, and not `color`.
    if (!special && !GEM_TYPE::IsColor(type)) return;
    AnimatedSprite* effect = t_util::PlayEffect(special ? "CreateBubble" : "NormalPop", position);
    if (health > 0) effect->OnCompleted.Add(this, &BaseGem::completeDestroyBomb);
}

void BaseGem::destroy() {
    // Marked first, so a repeated call does nothing. The object itself lives on with the level,
    // and pointers to it stay valid.
    if (std::exchange(isDestroy, true)) return;
    Destroy(_skin);
    Checked = false;
    obstacleObject = nullptr;
}

}  // namespace glacet
