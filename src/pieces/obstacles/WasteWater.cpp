/*
 * Growth turns a drawn gem's cell into a new WasteWaterObject, listed with both the manager and
 * the engine. Each cell listens for clears on its own piece and on the gems around it. Remove
 * starts the pop, onComplete destroys the cell, and OnDestroyed takes it off the manager's list,
 * which also stops the growth for that move.
 */
#include "pieces/obstacles/WasteWater.h"

#include <utility>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "platform/anim/AnimatedSprite.h"

namespace glacet {

BaseObstacleObject* WasteWater::MakeCell() {
    return _engine->Level()->Make<WasteWaterObject>(_obj, this);
}

bool WasteWater::isInfectableGem(const BaseGem* gem) const {
    return Spreader::isInfectableGem(gem) && !gem->clearCondition && !GEM_TYPE::IsCompound(gem->getType());
}

void WasteWater::SpreadTo(BaseGem* gem) {
    const GemModel* model = GemDataManager::getInstance().getModel(GEM_TYPE::OBSTACLE_WASTE_WATER);
    auto* cell = static_cast<WasteWaterObject*>(createObject(model, gem->GridCell()));
    cell->PlayAppearance();
    _engine->addObstacle(cell);
}

void WasteWaterObject::PlayAppearance() {
    setRender(false);
    PlayEffect("O_wasteWater_new", Depth::kEffect)->OnCompleted.Add(this, [this] { setRender(true); });
}

void WasteWaterObject::Attach() {
    CellObstacle::Attach();
    _gem->canPop = _model->canPop && !IsSewer();
}

void WasteWaterObject::BindNeighbours() {
    // The earlier neighbours are dropped first, or each rebinding would add to the old set.
    StopListening();
    if (IsSewer() || _isKilled) return;
    Listen(_gem);
    for (BaseGem* gem : Neighbours()) {
        const std::string& code = gem->getType();
        const bool isGem = GEM_TYPE::IsColor(code) || GEM_TYPE::IsSingleSpecial(code);
        if (isGem && gem->color != GEM_TYPE::OBSTACLE_COLOR) Listen(gem);
    }
}

void WasteWaterObject::Remove() {
    // One blast can clear several of the gems listened to, and each clear calls onClear; only the
    // first gets past this line.
    if (std::exchange(_isKilled, true)) return;
    if (!IsSewer()) PlayEffect("O_wasteWater", Depth::kEffect);
    pop();
}

void WasteWaterObject::onComplete() {
    CellObstacle::onComplete();
    destroy();
}

void WasteWaterObject::OnDestroyed() {
    CellObstacle::OnDestroyed();
    _manager->DeleteCell(this);
}

bool WasteWaterObject::IsSewer() const {
    return Is(GEM_TYPE::OBSTACLE_SEWER);
}

}  // namespace glacet
