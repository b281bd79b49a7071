/// Makes the obstacles of one level, lists those in play, and tells each of them the phases of a turn.
/// The obstacles belong to the level.
#pragma once

#include <string_view>
#include <vector>

#include "board/engine/Contexts.h"

namespace glacet {

class BaseObstacleObject;
class SceneObject;
class Spreader;
struct GemModel;

class ObstacleObjectFactory {
public:
    ObstacleObjectFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                          ObstacleContainer* obContainer)
        : _obj{gemContainer, engine, this, iceContainer, obContainer} {}

    /// Null for a code that is no obstacle's, and for a hole or an empty cell, which give it nothing to hold.
    BaseObstacleObject* createObstacleObject(std::string_view type, int row, int col, SceneObject* parent);
    /// Lists an obstacle that has grown during play.
    void addObstacle(BaseObstacleObject* obstacle) { _objects.push_back(obstacle); }
    /// Takes the obstacle off the list and the grid, and destroys it if that is still to do.
    void deleteObject(BaseObstacleObject* obstacle);

    /// Oldest first.
    [[nodiscard]] const std::vector<BaseObstacleObject*>& getObejcts() const { return _objects; }
    /// Also those that came from a queue or have grown, which the obstacle container does not list.
    [[nodiscard]] bool hasObstacles() const { return !_objects.empty(); }

    // Each of these goes to the obstacles that are listed when it begins and still in play at their turn.

    /// The board is complete: the obstacles bind to their pieces, and show.
    void excute();
    void StartTurn();
    void switched();
    void moveObjectsPosition();
    void checkObjectTurn();
    void endTurn();
    void dropped();
    void shuffled();
    void resurrection();
    void kill(int row, int col);
    /// The goals are met. Some obstacles take a moment to go.
    bool clearGame();
    /// Dims the obstacles while an item is aimed.
    void setAlpaha();
    void setNormal();
    /// The level is over: the obstacles go without any effect on the board.
    void Destroy();

private:
    template <class Phase>
    void Broadcast(Phase phase);
    template <class Manager>
    Spreader* ManagerOf(Spreader*& manager, const GemModel* model, SceneObject* parent);

    b_object _obj;
    std::vector<BaseObstacleObject*> _objects;
    Spreader* _wasteWater = nullptr;
    Spreader* _ivyRoot = nullptr;
};

}  // namespace glacet
