/*
 * Wears an obstacle down by clears and blasts. BindNeighbours() listens to the pieces that Feels()
 * accepts. Their clears arrive at onClear(), a blast on a tire at onClearSelf(), and both lead to
 * TakeHit(), which lowers `_health` and destroys the obstacle at 0. The sprites follow only when
 * the clip completes, so they lag behind `_health` while a loss is playing.
 */
#include "pieces/obstacles/BreakableObstacle.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "board/data/GemType.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

namespace {
constexpr int kRockLayers = 4;
}

void BreakableObstacle::setModel(const GemModel* model, SceneObject* parent) {
    _model = model;
    _parent = parent;
    // The sprites depend on the piece.
    execute();
}

void BreakableObstacle::Attach() {
    CellObstacle::Attach();
    _health = _gem->health;
}

void BreakableObstacle::BindNeighbours() {
    StopListening();
    for (BaseGem* neighbour : Neighbours()) {
        if (Feels(neighbour)) Listen(neighbour);
    }
}

bool BreakableObstacle::Feels(const BaseGem* neighbour) const {
    return neighbour->type != GEM_TYPE::BRING_DOWN && neighbour->type != GEM_TYPE::OBSTACLE_COLOR &&
           !GEM_TYPE::IsSkip(neighbour->getType());
}

void BreakableObstacle::onClear(BaseGem* gem) {
    // Comes before the test of `_isPop`, so a neighbour is used up even when its clear falls
    // within a playing loss and costs nothing.
    StopListening(gem);
    if (!_isPop) TakeHit();
}

// `_isPop` limits the clip here, not the loss. A tire with health 3 that is hit twice during one
// clip drops to 1, with a single effect and a single ShowWear().
void BreakableObstacle::TakeHit() {
    if (IsDestroy) return;
    --_health;
    if (!std::exchange(_isPop, true)) {
        PlayEffect(BreakClip(_health))->OnCompleted.Add(this, [this] {
            _isPop = false;
            _gem->completeDestroyBomb();
            ShowWear();
        });
    }
    if (_health <= 0) destroy();
}

void BreakableObstacle::Remove() {
    PlayEffect(BreakClip(_health - 1));
    destroy();
}

void BreakableObstacle::OnDestroyed() {
    DestorySkin();
    CellObstacle::OnDestroyed();
}

void Rock::Attach() {
    BreakableObstacle::Attach();
    // Health 6 gives 4 sprites and health 0 still gives 1. With 6, the first two losses remove no
    // layer, since ShowWear() trims only what exceeds `_health`.
    for (int layer = 0; layer < std::clamp(_health, 1, kRockLayers); ++layer)
        AddSprite(fmt::format("{}_{}", _model->gem_type, layer + 1),
                  Depth::kObstacle + static_cast<float>(layer));
}

void Rock::BindNeighbours() {
    BreakableObstacle::BindNeighbours();
    Listen(_gem);
}

void Rock::onClear(BaseGem* gem) {
    // A blast along the rock's line has mostly been counted at a neighbour already.
    StopListening(_gem);
    BreakableObstacle::onClear(gem);
}

std::string_view Rock::BreakClip(int healthLeft) const {
    return healthLeft > 0 ? "O_Rock" : "O_Rock00";
}

void Rock::ShowWear() {
    for (; std::ssize(_skins) > std::max(_health, 0); _skins.pop_back()) Destroy(_skins.back());
}

void WornTire::Attach() {
    AddSprite(_model->gem_type);
    BreakableObstacle::Attach();
    _gem->gpEvent.Add(this, &WornTire::onClearSelf);
}

void WornTire::onClearSelf(BaseGem* /*gem*/) {
    TakeHit();
}

bool WornTire::Feels(const BaseGem* neighbour) const {
    // Keeps adjacent tires from wearing each other down.
    return BreakableObstacle::Feels(neighbour) && neighbour->type != GEM_TYPE::OBSTACLE_WORN_TIRE;
}

}  // namespace glacet
