/*
 * Keeps a grid of pointers to the obstacles and a list of those from the layout. CreateMap fills
 * both through the factory and also copies the column queues, from which CreateNewObject later
 * draws. Init has to come first, since creating an obstacle uses the factory without a check.
 */
#include "board/grid/ObstacleContainer.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "pieces/obstacles/BaseObstacleObject.h"
#include "pieces/obstacles/ObstacleObjectFactory.h"
#include "platform/core/Log.h"

namespace glacet {

void ObstacleContainer::Init(ObstacleObjectFactory* factory, SceneObject* parent) {
    _factory = factory;
    _parent = parent;
}

void ObstacleContainer::CreateMap(const MapModel& model) {
    _keepingMap = model.getKeepingObstacleLayer();
    for (const Cell cell : kAllCells) {
        // Indexed by the row of the whole grid, hidden rows included.
        const std::string& code = model.getObstacleLayer()[cell.row][cell.col];
        if (!GEM_TYPE::IsObstacle(code)) continue;

        LogInfo("ObstacleObj {},{} : {}", cell.row, cell.col, code);
        if (BaseObstacleObject* obstacle = createObject(cell.row, cell.col, code)) {
            addObject(cell.row, cell.col, obstacle);
        } else {
            LogWarning("ObstacleObj is NULL : {}", code);
        }
    }
}

BaseObstacleObject* ObstacleContainer::createObject(int row, int col, std::string_view type) {
    return _factory->createObstacleObject(type, row, col, _parent);
}

BaseObstacleObject* ObstacleContainer::CreateNewObject(int row, int col) {
    std::vector<std::string>& queue = _keepingMap[col];
    // Null can mean an empty queue, an entry that is no obstacle, or a factory that made nothing.
    // In the last two cases the entry is used up all the same, so each call moves the queue on by
    // one.
    if (queue.empty()) return nullptr;

    const std::string code = std::move(queue.back());
    queue.pop_back();
    BaseObstacleObject* obstacle = GEM_TYPE::IsObstacle(code) ? createObject(row, col, code) : nullptr;
    if (!obstacle) return nullptr;
    obstacle->execute();
    // An obstacle that enters above the visible rows is not drawn yet.
    obstacle->setRender(obstacle->GridCell().IsVisible());
    return obstacle;
}

BaseObstacleObject* ObstacleContainer::getObstacleObject(int row, int col) const {
    return Cell{row, col}.IsInGrid() ? _obs[{row, col}] : nullptr;
}

void ObstacleContainer::addObject(int row, int col, BaseObstacleObject* obstacle) {
    _obs[{row, col}] = obstacle;
    _allObstacles.push_back(obstacle);
}

// Say A moves from row 9 to 10 before B moves from 10 to 11. Cell 10 then holds A, and clearing it
// on B's move would lose A from the grid. A target outside the grid just takes the obstacle off
// its old cell.
void ObstacleContainer::moveObject(int oldRow, int oldCol, int row, int col, BaseObstacleObject* obstacle) {
    // Another obstacle of a falling column may have taken the old cell already.
    if (getObstacleObject(oldRow, oldCol) == obstacle) justRemoveObjectFromGrid(oldRow, oldCol);
    if (Cell{row, col}.IsInGrid()) _obs[{row, col}] = obstacle;
}

void ObstacleContainer::justRemoveObjectFromGrid(int row, int col) {
    if (Cell{row, col}.IsInGrid()) _obs[{row, col}] = nullptr;
}

// Clears the cell whatever stands on it, so the caller must pass the obstacle's present cell. An
// obstacle from CreateNewObject is not on the list, and erasing it there has no effect.
void ObstacleContainer::removeObject(int row, int col, BaseObstacleObject* obstacle) {
    if (!Cell{row, col}.IsInGrid()) return;
    _obs[{row, col}] = nullptr;
    std::erase(_allObstacles, obstacle);
}

void ObstacleContainer::ClearGem() {
    if (_factory) _factory->Destroy();
}

}  // namespace glacet
