/// One step of the tutorial that is showing: its spotlights and its picture. The tutorial screen makes it.
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace glacet {

class ObjectPool;
struct TutorialModel;

/// An element of the UI that is lit at one step of a level's tutorial.
struct SpotData {
    int step = 0;
    Handle<SceneObject> tr;
};

class TutorialItem final : public Component {
public:
    /// What the screen lends to its steps.
    struct Stage {
        ObjectPool* spotlights = nullptr;
        SceneObject* spotRoot_Tr = nullptr;
        SceneObject* clipRoot_Tr = nullptr;
    };

    void SetModel(int step, TutorialModel& model, const Stage& stage, std::vector<SpotData> targets);
    void SetClip();
    void RemoveTutorial();

    [[nodiscard]] TutorialModel& Model() const { return *_model; }
    /// Those on elements of the UI come first.
    [[nodiscard]] const std::vector<SceneObject*>& Spots() const { return _spots; }

private:
    void Light(SceneObject* target, Vec2 position, Vec2 size);

    TutorialModel* _model = nullptr;
    int _step = 0;
    Stage _stage;
    std::vector<SpotData> _spotTargetList;
    std::vector<SceneObject*> _spots;
    Handle<SceneObject> _clip;
};

}  // namespace glacet
