/*
 * Creates obstacles from their type codes and passes the phases of a turn on to them. Most codes
 * are looked up in a table, while waste water, sewers and ivy get their cells from a shared
 * manager, which is made on demand. Whatever is created joins `_objects`, and Broadcast() walks
 * that list for nearly every public phase. deleteObject() takes out a single obstacle during play,
 * and Destroy() drops them all at the end.
 */
#include "pieces/obstacles/ObstacleObjectFactory.h"

#include <functional>
#include <utility>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/ObstacleContainer.h"
#include "pieces/KindTable.h"
#include "pieces/obstacles/BreakableObstacle.h"
#include "pieces/obstacles/Ivy.h"
#include "pieces/obstacles/Jellyfish.h"
#include "pieces/obstacles/KillerWhale.h"
#include "pieces/obstacles/LeopardSeal.h"
#include "pieces/obstacles/Shark.h"
#include "pieces/obstacles/SinkingObstacle.h"
#include "pieces/obstacles/Starfish.h"
#include "pieces/obstacles/WasteWater.h"

namespace glacet {

namespace {

using namespace GEM_TYPE;

using Obstacle = Kind<BaseObstacleObject, const b_object&>;
// A new kind of obstacle needs an entry here, unless a manager makes its cells; a code that is not
// found makes createObstacleObject() return null.
constexpr std::array kObstacles{Obstacle::Of<Jellyfish>(OBSTACLE_JELLYFISH),
                                Obstacle::Of<PufferFish>(OBSTACLE_PUFFER_FISH),
                                Obstacle::Of<SeaWeed>(OBSTACLE_SEA_WEED),
                                Obstacle::Of<LeopardSeal>(OBSTACLE_LEOPARD_SEAL),
                                Obstacle::Of<SeaSnake>(OBSTACLE_SEA_SNAKE),
                                Obstacle::Of<Shark>(OBSTACLE_SHARK),
                                Obstacle::Of<Urchin>(OBSTACLE_URCHIN),
                                Obstacle::Of<Starfish>(OBSTACLE_STARFISH),
                                Obstacle::Of<KillerWhale>(OBSTACLE_KILLER_WHALE),
                                Obstacle::Of<SeaUrchin>(OBSTACLE_SEA_URCHIN),
                                Obstacle::Of<Rock>(OBSTACLE_ROCK),
                                Obstacle::Of<WornTire>(OBSTACLE_WORN_TIRE)};

}  // namespace

template <class Phase>
void ObstacleObjectFactory::Broadcast(Phase phase) {
    // A copy, for an obstacle may remove itself or others, or grow new ones.
    for (BaseObstacleObject* obstacle : std::vector(_objects)) {
        // Tested at each obstacle's turn, not when the copy is made, so one that an earlier
        // obstacle has just destroyed is skipped. The copy holds bare pointers, so an obstacle
        // must not be freed while a phase is running.
        if (!obstacle->IsDestroy) std::invoke(phase, obstacle);
    }
}

// `manager` is a reference to the factory's own slot, so a replacement is remembered for the next
// cell. The manager is listed before the cell it is about to make: the first ivy on an empty list
// gives manager, then cell, and a second ivy adds only a cell. A manager therefore hears each
// phase ahead of its cells.
template <class Manager>
Spreader* ObstacleObjectFactory::ManagerOf(Spreader*& manager, const GemModel* model, SceneObject* parent) {
    // A queue can bring a cell after the manager has gone with the last one.
    if (!manager || manager->IsDestroy) {
        manager = _obj.engine->Level()->Make<Manager>(_obj);
        manager->setModel(model, parent);
        addObstacle(manager);
    }
    return manager;
}

BaseObstacleObject* ObstacleObjectFactory::createObstacleObject(std::string_view type, int row, int col,
                                                                SceneObject* parent) {
    _obj.engine->Trace("ObstacleObjectFactory / createObstacleObject() / {0}, {1},{2}", type, row, col);
    const GemModel* model = IsObstacle(type) ? GemDataManager::getInstance().getModel(type) : nullptr;
    const BaseGem* piece = _obj.gemContainer->getGemAt(row, col);
    // Nothing has been made or listed yet, so a refusal here leaves no trace in the level, not
    // even a manager.
    if (!model || !piece || IsSkip(piece->getType())) return nullptr;

    BaseObstacleObject* obstacle = nullptr;
    if (type == OBSTACLE_WASTE_WATER || type == OBSTACLE_SEWER) {
        obstacle = ManagerOf<WasteWater>(_wasteWater, model, parent)->createObject(model, {row, col});
    } else if (type == OBSTACLE_IVY) {
        obstacle = ManagerOf<IvyRoot>(_ivyRoot, model, parent)->createObject(model, {row, col});
    } else {
        obstacle = MakeOfKind(kObstacles, type, _obj.engine->Level(), _obj);
        if (!obstacle) return nullptr;
        // The cell has to be set first, because setModel() runs execute() at once for some kinds,
        // such as the rock, and binding to the piece needs the row and column.
        obstacle->setPosition(row, col);
        obstacle->setModel(model, parent);
        // Stays hidden until excute() shows it, once the board is complete.
        obstacle->setRender(false);
    }
    addObstacle(obstacle);
    return obstacle;
}

void ObstacleObjectFactory::deleteObject(BaseObstacleObject* obstacle) {
    if (!obstacle) return;
    // The grid is touched only if the obstacle was still listed, so a second call for the same one
    // does not remove it there again. One that is already marked destroyed just leaves the list
    // and the grid.
    if (std::erase(_objects, obstacle) > 0)
        _obj.obContainer->removeObject(obstacle->row, obstacle->col, obstacle);
    if (obstacle->IsDestroy) return;
    obstacle->destroy();
    obstacle->DestorySkin();
}

void ObstacleObjectFactory::excute() {
    Broadcast([](BaseObstacleObject* obstacle) {
        obstacle->execute();
        // An obstacle outside the visible part of the board is bound all the same, but stays
        // hidden.
        if (obstacle->GridCell().IsVisible()) obstacle->setRender(true);
    });
}

void ObstacleObjectFactory::StartTurn() {
    Broadcast(&BaseObstacleObject::startTurn);
}

void ObstacleObjectFactory::switched() {
    Broadcast(&BaseObstacleObject::switched);
}

void ObstacleObjectFactory::moveObjectsPosition() {
    Broadcast(&BaseObstacleObject::moveObject);
}

void ObstacleObjectFactory::checkObjectTurn() {
    Broadcast(&BaseObstacleObject::checkTurn);
}

void ObstacleObjectFactory::endTurn() {
    Broadcast(&BaseObstacleObject::endTurn);
}

void ObstacleObjectFactory::dropped() {
    Broadcast(&BaseObstacleObject::dropped);
}

void ObstacleObjectFactory::shuffled() {
    Broadcast(&BaseObstacleObject::shuffled);
}

void ObstacleObjectFactory::resurrection() {
    // The result of each obstacle's resurrection() is dropped, so the caller does not learn
    // whether one of them acted.
    Broadcast(&BaseObstacleObject::resurrection);
}

void ObstacleObjectFactory::setAlpaha() {
    Broadcast(&BaseObstacleObject::Select);
}

void ObstacleObjectFactory::setNormal() {
    Broadcast(&BaseObstacleObject::unselect);
}

void ObstacleObjectFactory::kill(int row, int col) {
    Broadcast([row, col](BaseObstacleObject* obstacle) { obstacle->kill(row, col); });
}

bool ObstacleObjectFactory::clearGame() {
    Broadcast(&BaseObstacleObject::clearGame);
    // True even when the list is empty; it does not mean that the obstacles have gone.
    return true;
}

void ObstacleObjectFactory::Destroy() {
    // The list is emptied before the loop, so it is already blank for anything that consults it
    // meanwhile. The flag is set directly, without destroy(), because the board must not react to
    // these removals as it would during play.
    for (BaseObstacleObject* obstacle : std::exchange(_objects, {})) {
        obstacle->IsDestroy = true;
        obstacle->DestorySkin();
    }
}

}  // namespace glacet
