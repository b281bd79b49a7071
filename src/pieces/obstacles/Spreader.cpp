/*
 * Cells enter `_objects` through createObject and leave it through DeleteCell. startTurn opens the
 * chance to grow, a lost cell shuts it, and endTurn uses it up by handing one drawn piece to the
 * subclass's SpreadTo. setModel must come before createObject, which gives each new cell the
 * stored parent.
 */
#include "pieces/obstacles/Spreader.h"

#include <algorithm>
#include <utility>

#include "board/data/GemType.h"

namespace glacet {

void Spreader::setModel(const GemModel* model, SceneObject* parent) {
    _model = model;
    _parent = parent;
}

BaseObstacleObject* Spreader::createObject(const GemModel* model, Cell cell) {
    BaseObstacleObject* object = MakeCell();
    object->setPosition(cell.row, cell.col);
    object->setModel(model, _parent);
    object->setRender(cell.IsVisible());
    object->execute();
    _objects.push_back(object);
    return object;
}

void Spreader::DeleteCell(BaseObstacleObject* cell) {
    std::erase(_objects, cell);
    _expandAvailable = false;
    if (_objects.empty()) destroy();
}

void Spreader::endTurn() {
    if (!std::exchange(_expandAvailable, false)) return;
    if (BaseGem* target = DrawTarget()) SpreadTo(target);
}

bool Spreader::isInfectableGem(const BaseGem* gem) const {
    const std::string& code = gem->getType();
    return (GEM_TYPE::IsColor(code) || GEM_TYPE::IsSpecial(code)) && gem->GridCell().IsVisible() &&
           !gem->isDestroy && !gem->Checked && !gem->hasObstacle && !gem->obstacleObject;
}

BaseGem* Spreader::DrawTarget() {
    GemList plain;
    GemList special;
    for (const BaseObstacleObject* object : _objects) {
        for (const Cell step : kNeighbourSteps) {
            BaseGem* gem = _container->getGemAt(object->GridCell() + step);
            if (!gem || !isInfectableGem(gem)) continue;
            GemList& list = GEM_TYPE::IsColor(gem->getType()) ? plain : special;
            // A gem that touches two cells is met twice but listed once, which keeps the draw
            // even.
            if (std::ranges::find(list, gem) == list.end()) list.push_back(gem);
        }
    }
    // With one plain gem and four special ones, the plain gem is taken for certain.
    const GemList& candidates = plain.empty() ? special : plain;
    return candidates.empty() ? nullptr : _random.Pick(candidates);
}

}  // namespace glacet
