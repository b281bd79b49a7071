/// Makes the obstacles of one level, and tells each of them the phases of a turn.
#pragma once

#include <string_view>

#include "board/engine/Contexts.h"

namespace glacet {

class BaseObstacleObject;
class SceneObject;

// TODO(pieces): the obstacles.
class ObstacleObjectFactory {
public:
    ObstacleObjectFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer,
                          ObstacleContainer* obContainer)
        : _obj{gemContainer, engine, this, iceContainer, obContainer} {}

    BaseObstacleObject* createObstacleObject(std::string_view, int, int, SceneObject*) { return nullptr; }
    void addObstacle(BaseObstacleObject*) {}

    void excute() {}
    void StartTurn() {}
    void switched() {}
    void moveObjectsPosition() {}
    void checkObjectTurn() {}
    void endTurn() {}
    void dropped() {}
    void shuffled() {}
    void resurrection() {}
    bool clearGame() { return true; }
    [[nodiscard]] bool hasObstacles() const { return false; }
    void setAlpaha() {}
    void setNormal() {}
    void Destroy() {}

private:
    b_object _obj;
};

}  // namespace glacet
