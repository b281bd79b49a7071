/*
 * Draws one level ball and opens the level's start popup when it is clicked. Configure reads the
 * three looks and hooks up the click; Init then fills the same object afresh for another level, so
 * it must run after Configure. The click handler works from the values that the last Init stored,
 * and asks the grid about the stage's gate before it opens anything.
 */
#include "screens/lobby/UiLevelButton.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/friends/Hud_Lobby_Bottom.h"
#include "screens/levelstart/LevelStart_Popup.h"
#include "screens/lobby/Hud_Lobby_Top.h"
#include "screens/lobby/UiLevelGrid.h"
#include "screens/widgets/UiStarPoint.h"

namespace glacet {

void UiLevelButton::Configure(const Properties& properties) {
    _ball_Image = properties.Ref<Image>("ball_Image");
    _level_Text = properties.Ref<Text>("level_Text");
    _uiStarPoint = properties.Ref<UiStarPoint>("uiStarPoint");
    _light_Go = properties.Object("light_Go");
    _open = {ReadSprite(properties, "open"), properties.Tint("openOutline")};
    _current = {ReadSprite(properties, "current"), properties.Tint("currentOutline")};
    _locked = {ReadSprite(properties, "locked"), properties.Tint("lockedOutline")};
    _level_Button = Object().GetComponent<Button>();
    _level_Button->OnClick.Add(this, &UiLevelButton::Clk_LevelBtn);
}

void UiLevelButton::Init(int stageLv, int level, int starPoint, bool active, bool isLight,
                         UiLevelGrid* uiGrid) {
    _stageLv = stageLv;
    _level = level;
    _starPoint = starPoint;
    _uiGrid = uiGrid;
    Object().name = fmt::format("Level_{}", level);
    _level_Text->text = std::to_string(level);
    _level_Button->SetInteractable(active);
    _light_Go->SetActive(isLight);
    _uiStarPoint->Init(starPoint);
    _uiStarPoint->Object().SetActive(active);

    // An inactive ball takes the locked look even if isLight is set, so isLight chooses a look
    // only among the levels already reached.
    const Look& reached = isLight ? _current : _open;
    const Look& look = active ? reached : _locked;
    _ball_Image->sprite = look.ball;
    _level_Text->style.outlineColor = look.outline;
}

Event<>& UiLevelButton::OnClickAsObservable() const {
    return _level_Button->OnClick;
}

void UiLevelButton::Clk_LevelBtn() const {
    // When this stage's gate is the shut one ahead, the grid has opened the gate popup itself, so
    // the start popup must not follow.
    if (_uiGrid->CheckStageLock(_stageLv)) return;
    LevelStart_Popup::LevelStartUiParam param;
    param.level = _level;
    param.starPoint = _starPoint;
    param.top = _uiGrid->Top();
    param.Bottom = _uiGrid->Bottom();
    CoreServices::Ui()->OpenPopup<LevelStart_Popup>(UiType::LevelStart, param);
}

}  // namespace glacet
