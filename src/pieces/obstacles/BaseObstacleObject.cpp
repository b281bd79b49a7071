/*
 * Ties an obstacle to the gem on its cell and keeps the two together through the turn. `execute`
 * makes the link, and the turn phases then move the obstacle to its gem's cell. Removal has two
 * halves: `destroy` takes the obstacle out of play at once, while `pop` fades the sprites and
 * holds the turn until `onComplete` lets the gem go. `row`, `col` and the obstacle container have
 * to agree, so moves go through `MoveTo`.
 */
#include "pieces/obstacles/BaseObstacleObject.h"

#include <utility>

#include "board/engine/GameEngine.h"
#include "board/grid/ObstacleContainer.h"
#include "pieces/obstacles/ObstacleObjectFactory.h"
#include "platform/anim/EffectClip.h"
#include "platform/render/Graphic.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {

constexpr float kPopAlpha = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.3f;

}  // namespace

BaseObstacleObject::BaseObstacleObject(const b_object& obj)
    : Owner(obj.engine->Level()), _obj(obj), _engine(obj.engine), _container(obj.gemContainer) {}

void BaseObstacleObject::setModel(const GemModel* model, SceneObject* parent) {
    _model = model;
    _parent = parent;
    AddSprite(model->gem_type);
}

void BaseObstacleObject::setPosition(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    setRender(GridCell().IsVisible());
}

void BaseObstacleObject::setRender(bool on) {
    for (SceneObject* skin : _skins) t_util::SetVisible(skin, on);
}

void BaseObstacleObject::execute() {
    if (_init || IsDestroy) return;
    _gem = _container->getGemAt(row, col);
    if (!_gem) return;
    // Set only once a gem has been found, so a call on an empty cell leaves a later one free to
    // bind.
    _init = true;
    _gem->obstacleObject = this;
    Attach();
    BindNeighbours();
}

void BaseObstacleObject::moveObject() {
    if (!_gem) return;
    // A shark, or a blast that came too soon to count, can take the piece without a word to its obstacle.
    if (_gem->isDestroy) {
        Remove();
    } else {
        FollowGem();
    }
}

void BaseObstacleObject::FollowGem() {
    if (!_gem->isDestroy && _gem->GridCell().IsInGrid()) MoveTo(_gem->GridCell());
}

void BaseObstacleObject::MoveTo(Cell cell) {
    if (cell == GridCell()) return;
    // The container needs the old cell as well, so it is told before `setPosition` overwrites
    // `row` and `col`.
    _obj.obContainer->moveObject(row, col, cell.row, cell.col, this);
    setPosition(cell.row, cell.col);
}

void BaseObstacleObject::Rebind() {
    if (!_gem) return;
    FollowGem();
    BindNeighbours();
}

void BaseObstacleObject::kill(int atRow, int atCol) {
    if (!IsDestroy && Cell{atRow, atCol} == GridCell()) Remove();
}

void BaseObstacleObject::Remove() {
    // During the 0.1 seconds of the fade the obstacle already counts as destroyed, while its gem
    // still points to it.
    pop();
    destroy();
}

void BaseObstacleObject::pop() {
    // From here on, a hit on a neighbour can no longer reach `onClear` during the fade.
    StopListening();
    PlayLeaving();
    FadeTo(kPopAlpha, kPopSeconds);
    _engine->HoldTurnFor(kPopSeconds, [this] { onComplete(); });
}

void BaseObstacleObject::onComplete() {
    DestorySkin();
    if (!_gem) return;
    // If the gem has been given another obstacle in the meantime, that one's link and flag stay
    // untouched.
    if (_gem->obstacleObject == this) {
        _gem->hasObstacle = false;
        _gem->obstacleObject = nullptr;
    }
    _gem->completeDestroyBomb();
}

void BaseObstacleObject::destroy() {
    // The flag is raised before the factory and `OnDestroyed` are called, so if either leads back
    // here, the nested call returns at once.
    if (std::exchange(IsDestroy, true)) return;
    StopListening();
    _obj.factory->deleteObject(this);
    OnDestroyed();
    _engine->StartEngine();
}

void BaseObstacleObject::DestorySkin() {
    // The list is emptied before the loop, so `Skin()` is null from here on and a second call
    // finds nothing to destroy.
    for (SceneObject* skin : std::exchange(_skins, {})) {
        if (skin) _engine->Trace("Destory {}", skin->name);
        Destroy(skin);
    }
}

void BaseObstacleObject::Select() {
    if (!IsDestroy) FadeTo(kDimAlpha, kDimSeconds);
}

void BaseObstacleObject::unselect() {
    if (!IsDestroy) FadeTo(1, kDimSeconds);
}

void BaseObstacleObject::FadeTo(float alpha, float seconds) {
    for (const SceneObject* skin : _skins) {
        if (skin) Tween::Fade(this, skin->GetComponent<Graphic>(), alpha, seconds);
    }
}

void BaseObstacleObject::Listen(BaseGem* gem) {
    gem->coEvent.Add(this, &BaseObstacleObject::onClear);
    gem->gpEvent.Add(this, &BaseObstacleObject::onClear);
    // Remembered so that `StopListening()` can withdraw from every gem without knowing where it
    // has moved.
    _heard.push_back(gem);
}

void BaseObstacleObject::StopListening(BaseGem* gem) {
    gem->coEvent.Remove(this, &BaseObstacleObject::onClear);
    gem->gpEvent.Remove(this, &BaseObstacleObject::onClear);
    std::erase(_heard, gem);
}

// The loop ends because each call erases its gem from `_heard`, along with any duplicates.
void BaseObstacleObject::StopListening() {
    while (!_heard.empty()) StopListening(_heard.back());
}

GemList BaseObstacleObject::Neighbours() const {
    GemList neighbours;
    for (const Cell step : kNeighbourSteps) {
        if (BaseGem* gem = _container->getGemAt(GridCell() + step)) neighbours.push_back(gem);
    }
    return neighbours;
}

SceneObject* BaseObstacleObject::AddSprite(std::string_view name, float depth) {
    SceneObject* sprite = t_util::LoadSprite(name, _parent);
    t_util::set2dkPosition(sprite, static_cast<float>(GridCell().X()), static_cast<float>(GridCell().Y()),
                           depth);
    _skins.emplace_back(sprite);
    return sprite;
}

// Reads `_gem`, so `Attach` is the earliest place to call it from.
void BaseObstacleObject::RideGem(float lift) {
    SceneObject* mount = _gem->skin();
    SceneObject* rider = Skin();
    if (!mount || !rider) return;
    rider->SetParent(mount);
    rider->transform.scale = {1, 1};
    // The depth is given as the difference between obstacle and piece, since the sprite now hangs
    // under the piece's own.
    rider->transform.position = {0, lift,
                                 t_util::DepthToZ(Depth::kObstacle) - t_util::DepthToZ(Depth::kPiece)};
}

void BaseObstacleObject::PlayLeaving() const {
    // A cover that rides on its gem may have gone with the gem's sprite already.
    const SceneObject* skin = Skin();
    // Without a sprite the clip is placed on the gem, so at least one of the two must exist.
    if ((!skin && !_gem) || !GridCell().IsVisible()) return;
    // The fade is over at once, so a kind that has a clip for its going shows it on top, and nobody waits.
    const std::string clip = fmt::format("{}_Out", _model->gem_type);
    if (!FindEffectClip("effect", clip)) return;
    t_util::PlayEffect(clip, skin ? skin->WorldPosition().XY() : _gem->ScreenPosition(), Depth::kHighEffect);
}

AnimatedSprite* BaseObstacleObject::PlayEffect(std::string_view clip, float depth) const {
    return t_util::PlayEffect(clip, _gem ? _gem->ScreenPosition() : t_util::ToScreen(GridCell()), depth);
}

}  // namespace glacet
