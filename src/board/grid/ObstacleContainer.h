/// Lays out a level's obstacles, knows which one is on each cell, and brings in those that wait in the
/// columns' queues. The obstacles themselves belong to the level.
#pragma once

#include <string_view>
#include <vector>

#include "board/data/MapModel.h"
#include "board/grid/Cell.h"

namespace glacet {

class BaseObstacleObject;
class ObstacleObjectFactory;
class SceneObject;

class ObstacleContainer {
public:
    void Init(ObstacleObjectFactory* factory, SceneObject* parent);
    void CreateMap(const MapModel& model);
    BaseObstacleObject* createObject(int row, int col, std::string_view type);
    /// Takes the next entry of the column's queue and, if it is an obstacle, binds it to the piece on the
    /// cell. Only the factory lists such an obstacle.
    BaseObstacleObject* CreateNewObject(int row, int col);

    [[nodiscard]] BaseObstacleObject* getObstacleObject(int row, int col) const;
    /// Those of the layout that are left.
    [[nodiscard]] const std::vector<BaseObstacleObject*>& getObjects() const { return _allObstacles; }

    void addObject(int row, int col, BaseObstacleObject* obstacle);
    void moveObject(int oldRow, int oldCol, int row, int col, BaseObstacleObject* obstacle);
    /// Empties the cell, and leaves the list as it is.
    void justRemoveObjectFromGrid(int row, int col);
    /// Empties the cell and takes the obstacle off the list. Does nothing outside the grid.
    void removeObject(int row, int col, BaseObstacleObject* obstacle);

    void ClearGem();

private:
    ObstacleObjectFactory* _factory = nullptr;
    SceneObject* _parent = nullptr;
    Grid<BaseObstacleObject*> _obs;
    std::vector<BaseObstacleObject*> _allObstacles;
    ColumnQueues _keepingMap;
};

}  // namespace glacet
