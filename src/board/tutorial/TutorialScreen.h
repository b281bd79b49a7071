/// The overlay that walks the player through a level's tutorial: it dims the screen but for the step's
/// spotlights, and shows the step's picture and explanation. It belongs to its scene, and makes way for
/// popups.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/tutorial/TutorialItem.h"
#include "platform/scene/ObjectPool.h"

namespace glacet {

class Button;
class Text;

class TutorialScreen final : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Engine/TutorialScreen";

    /// That of the scene. Null in a scene without one, where levels are played without tutorials.
    static TutorialScreen* Instance();

    void Configure(const Properties& properties) override;

    /// Has `transform` lit at that step, counted from 0, of the level's tutorial.
    void RegisterSpot(int level, SceneObject* transform, int step);
    void ClearSpot() { _spotDic.clear(); }
    /// The overlay shuts off all that is under it, but offers this button in its own place: the way out.
    void KeepReachable(Button& settingButton);

    /// Whether the tutorial exists and is still news to the player.
    bool CheckTutorial(int gid, int location);
    /// Of the tutorial that `CheckTutorial` last passed; null if it has no such step.
    [[nodiscard]] const TutorialModel* GetModelFromLastCheckedTutorial(int index) const;

    void ShowTutorial(int gid, int location);
    void ShowNextStep();
    void EndTutorial();
    /// Keeps the tutorial from being offered again in this run.
    void ONRemove() const;

    /// Null while no tutorial is running.
    [[nodiscard]] const TutorialItem* CurrentItem() const { return _currentItem; }

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowTutorialItem();
    void OnTutorialItemClick() { ShowNextStep(); }
    void KeepSpeechClearOfSpots() const;

    SceneObject* _mainGo = nullptr;
    SceneObject* _speech = nullptr;
    Button* _nextButton = nullptr;
    Button* _settingButton = nullptr;
    Text* _descBottomText = nullptr;
    std::optional<ObjectPool> _spotlights;
    TutorialItem::Stage _stage;

    std::map<int, std::vector<SpotData>> _spotDic;
    const std::vector<TutorialModel>* _lastCheckedTutorial = nullptr;
    std::vector<TutorialItem*> _currentTutorial;
    TutorialItem* _currentItem = nullptr;
    std::size_t _step = 0;
};

}  // namespace glacet
