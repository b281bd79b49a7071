/*
 * Registers the component types used by the screens of a level with the template system, so it has
 * to run before a template that names one of them is instantiated.
 */
#include "screens/play/LevelScreens.h"

#include "platform/scene/Template.h"
#include "screens/continue/InGameContinue_ItemList.h"
#include "screens/hud/HudBand.h"
#include "screens/hud/Hud_InGame_Bottom.h"
#include "screens/hud/Hud_InGame_Top.h"
#include "screens/hud/UiExtraMove.h"
#include "screens/items/UiItemSlot.h"
#include "screens/play/InGameBackground.h"
#include "screens/play/SkipFinaleUI.h"
#include "screens/play/legacy/OlderPlayScene.h"
#include "screens/widgets/UiMissionGoalSlot.h"
#include "screens/widgets/UiStarPoint.h"

namespace glacet {

void RegisterLevelScreenComponents() {
    // The types are template arguments, so their headers are included above; a new component for
    // these screens needs adding to one of these calls.
    RegisterComponents<InGameBackground, SpriteScreenFitter, SkipFinaleUI>();
    RegisterComponents<HudBand, Hud_InGame_Top, Hud_InGame_Bottom, UiExtraMove>();
    RegisterComponents<UiItemSlot, UiMissionGoalSlot, UiStarPoint>();
    RegisterComponents<InGameContinue_ItemList, InGameContinue_ItemSlot, InGameContinue_MoveUI>();
    RegisterComponents<GameMain, GameScreen, InGameBtnManager>();
}

}  // namespace glacet
