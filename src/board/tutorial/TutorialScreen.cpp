/*
 * Plays a level's tutorial step by step on one overlay. `CheckTutorial` tells whether to offer it,
 * `ShowTutorial` makes an item for each step and lights the first, and each press of the button
 * goes through `ShowNextStep` until the steps run out. `_currentItem` is set just while a tutorial
 * runs, whereas the finished items stay until the next `ShowTutorial`. They point into the
 * manager's table, and copy the level's registered spots when they are made, so elements must be
 * registered before that.
 */
#include "board/tutorial/TutorialScreen.h"

#include <algorithm>

#include "board/data/Config.h"
#include "board/tutorial/Placers.h"
#include "board/tutorial/TutorialManager.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/ui/UiMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

// Not a MonoSingleton, which is gone for good with its first scene: every level brings its own overlay.
RuntimeLocal<Handle<TutorialScreen>> current;

}  // namespace

TutorialScreen* TutorialScreen::Instance() {
    return *current;
}

void TutorialScreen::Configure(const Properties& properties) {
    _mainGo = properties.Object("mainGo");
    _speech = properties.Object("Bottom_Tr");
    _descBottomText = properties.Ref<Text>("DescBottom_Text");
    _settingButton = properties.Ref<Button>("setting_Button");
    _nextButton = properties.Ref<Button>("nextBtn_Go");
    _nextButton->OnClick.Add(this, &TutorialScreen::OnTutorialItemClick);
    // Each item copies this stage and with it the pool's address, so the pool must stay where it
    // is while items live.
    _stage = {&_spotlights.emplace(properties.String("spotlightPrefab")), properties.Object("spotRoot_Tr"),
              properties.Object("Top_Tr")};
}

void TutorialScreen::Awake() {
    *current = this;
    _mainGo->SetActive(false);
    _descBottomText->text.clear();
}

void TutorialScreen::LateUpdate() {
    if (!_currentItem) return;
    UiMgr* ui = CoreServices::Ui();
    // A popup only hides the overlay: the step stays current, and shows again once the popup has
    // closed.
    _mainGo->SetActive(!ui || !ui->IsPopupOpened());
    KeepSpeechClearOfSpots();
}

void TutorialScreen::RegisterSpot(int level, SceneObject* transform, int step) {
    _spotDic[level].push_back({step, transform});
}

void TutorialScreen::KeepReachable(Button& settingButton) {
    _settingButton->Object().SetActive(true);
    _settingButton->Object().GetComponent<OnElement>()->Follow(&settingButton.Object());
    // Cleared first, so that a repeated call replaces the handler and one click is not passed on
    // twice.
    _settingButton->OnClick.Clear();
    _settingButton->OnClick.Add(settingButton, [&settingButton] { settingButton.OnClick.Raise(); });
}

bool TutorialScreen::CheckTutorial(int gid, int location) {
    const std::vector<TutorialModel>* steps = TutorialManager::Instance()->GetModel(gid, location);
    if (!steps) return false;
    // With `max_level` at 8, level 7 is known and level 8 is still news. One checked step is
    // enough to mark the whole tutorial as known.
    const bool isKnown = gid < GLOBAL_QV->max_level || std::ranges::any_of(*steps, &TutorialModel::Checked);
    if (isKnown && !CONST_VALUE->TEST_TUTORIAL) return false;
    // Set on success alone, so a failed check leaves the tutorial that passed before in place.
    _lastCheckedTutorial = steps;
    return true;
}

const TutorialModel* TutorialScreen::GetModelFromLastCheckedTutorial(int index) const {
    const bool exists = _lastCheckedTutorial && index >= 0 && index < std::ssize(*_lastCheckedTutorial);
    return exists ? &(*_lastCheckedTutorial)[index] : nullptr;
}

void TutorialScreen::ShowTutorial(int gid, int location) {
    // Ending comes before the items are destroyed, because the current one must first return its
    // spotlights to the pool. It also leaves the overlay hidden if the new level has no steps.
    EndTutorial();
    for (TutorialItem* item : std::exchange(_currentTutorial, {})) item->Object().Destroy();
    std::vector<TutorialModel>* steps = TutorialManager::Instance()->GetModel(gid, location);
    if (!steps) return;

    _mainGo->SetActive(true);
    for (TutorialModel& model : *steps) {
        auto* item = SceneObject::Create(model.IconID, &Object())->AddComponent<TutorialItem>();
        // The size before the push is the item's own index, the same count from 0 that
        // `RegisterSpot` uses.
        item->SetModel(static_cast<int>(_currentTutorial.size()), model, _stage, _spotDic[gid]);
        _currentTutorial.push_back(item);
    }
    // Step 0 exists, since the manager creates a group only together with its first row.
    _step = 0;
    ShowTutorialItem();
}

void TutorialScreen::ShowTutorialItem() {
    _currentItem = _currentTutorial[_step];
    _currentItem->SetClip();
    _descBottomText->text = _currentItem->Model().desc;
    _nextButton->Object().SetActive(_currentItem->Model().UseButton);
}

void TutorialScreen::ShowNextStep() {
    if (!_currentItem) return;
    // With three steps, the third press makes `_step` 3 and ends the tutorial; `EndTutorial` then
    // clears the last step itself.
    if (++_step == _currentTutorial.size()) return EndTutorial();
    // The old spotlights go back before the next step rents its own, so the pool can hand them on.
    _currentItem->RemoveTutorial();
    ShowTutorialItem();
}

// The flags drop even if no tutorial is running. The current item is taken out as it is removed,
// so a second call finds nothing to remove.
void TutorialScreen::EndTutorial() {
    GLOBAL_QV->bShowpopup = GLOBAL_QV->isTutorial = false;
    if (TutorialItem* item = std::exchange(_currentItem, nullptr)) item->RemoveTutorial();
    _mainGo->SetActive(false);
}

// Marking the current step will do, as `CheckTutorial` looks for any marked one. It has to be
// called before `EndTutorial`, after which there is no current step.
void TutorialScreen::ONRemove() const {
    if (_currentItem) _currentItem->Model().Checked = true;
}

/// The item slots lie where the speech does, and it rises above one that is lit.
void TutorialScreen::KeepSpeechClearOfSpots() const {
    // Measured from the resting place each time, so the lift does not add up from frame to frame
    // and goes when the spots do.
    _speech->transform.position = {};
    const Rect home = _speech->WorldRect();
    float lift = 0;
    for (const SceneObject* spot : _currentItem->Spots()) {
        const Rect lit = spot->WorldRect();
        // If the speech rests between 0 and 100, a spot from 40 to 120 has its centre at 80 and
        // lifts the speech by 120, onto its upper edge. One from 90 to 130 has its centre at 110
        // and is ignored.
        if (lit.Center().y < home.Max().y) lift = std::max(lift, lit.Max().y - home.y);
    }
    _speech->SetWorldPosition(_speech->WorldPosition() + Vec3{0, lift, 0});
}

}  // namespace glacet
