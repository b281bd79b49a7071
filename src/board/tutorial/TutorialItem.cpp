/*
 * Lights one step of a tutorial, puts its picture on the stage and later takes both away.
 * `SetModel` has to come first, because `SetClip` reads the model, the stage and the targets that
 * it stores. `RemoveTutorial` gives back the spotlights and the picture, but leaves the global
 * flags that `SetClip` raised.
 */
#include "board/tutorial/TutorialItem.h"

#include "board/tutorial/Placers.h"
#include "board/tutorial/ScriptedStep.h"
#include "board/tutorial/TutorialManager.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Template.h"

namespace glacet {
namespace {

constexpr Vec2 kTargetSpotSize{110, 110};

}  // namespace

void TutorialItem::SetModel(int step, TutorialModel& model, const Stage& stage,
                            std::vector<SpotData> targets) {
    _step = step;
    _model = &model;
    _stage = stage;
    _spotTargetList = std::move(targets);
}

void TutorialItem::SetClip() {
    LogInfo("TutorialItem / SetClip() / {}", _model->IconID);
    for (const SpotData& target : _spotTargetList) {
        // The list holds the targets of the whole level, so those of other steps are passed over,
        // as are empty handles.
        if (target.step == _step && target.tr) Light(target.tr, {}, kTargetSpotSize);
    }
    for (const TutorialSpot& spot : _model->Spots) {
        Light(nullptr, {spot.PosX, spot.PosY},
              {static_cast<float>(spot.width), static_cast<float>(spot.height)});
    }
    // A step without a picture keeps its spotlights but raises no flags.
    if (_model->IconID.empty()) return;
    Destroy(_clip);
    if (TutorialManager::Instance()->SceneState != State::Play) return;

    GLOBAL_QV->bShowpopup = GLOBAL_QV->isTutorial = true;
    ScriptedStep::RaiseFlagsOf(*_model);
    const std::string picture = "Prefabs/Tutorial/" + _model->IconID;
    // Without such a template the step runs with no picture, though the flags are already up.
    if (TemplateExists(picture)) _clip = Instantiate(picture, _stage.clipRoot_Tr);
}

void TutorialItem::RemoveTutorial() {
    Destroy(_clip);
    // The list is emptied before the spots go back, so a second call returns none of them twice.
    for (SceneObject* spot : std::exchange(_spots, {})) _stage.spotlights->Return(spot);
}

void TutorialItem::Light(SceneObject* target, Vec2 position, Vec2 size) {
    SceneObject* spot = _stage.spotlights->Rent(_stage.spotRoot_Tr);
    // A spot that cannot be had is left out, which keeps null out of `_spots`.
    if (!spot) return;
    spot->transform = {.position = AtDepth(position, 0), .sizeDelta = size};
    // Passed on even when null, since a pooled spot may have followed an element in an earlier
    // use.
    if (auto* follower = spot->GetComponent<OnElement>()) follower->Follow(target);
    _spots.push_back(spot);
}

}  // namespace glacet
