/*
 * Connects the screens' classes to the platform in two independent steps. One passes component
 * types to the registry in groups, roughly by area of the game; the other gives StateMgr a main
 * screen and a preparation for the lobby and for play. Both pass on only types, keys and function
 * addresses, and keep no state here.
 */
#include "screens/Screens.h"

#include "framework/app/states/StateMgr.h"
#include "platform/scene/Template.h"
#include "screens/continue/InGameContinue_ItemList.h"
#include "screens/friends/Hud_Lobby_Bottom.h"
#include "screens/friends/UiAskSlot.h"
#include "screens/friends/UiFbReqButton.h"
#include "screens/friends/UiMessageSlot.h"
#include "screens/friends/UiRankSlot.h"
#include "screens/gates/UiLockStage_Slot.h"
#include "screens/hud/HudBand.h"
#include "screens/hud/Hud_InGame_Bottom.h"
#include "screens/hud/Hud_InGame_Top.h"
#include "screens/hud/UiExtraMove.h"
#include "screens/items/UiItemSlot.h"
#include "screens/legacy/AdGroup.h"
#include "screens/life/InfiniteLife.h"
#include "screens/life/UiHudLife.h"
#include "screens/lobby/Hud_Lobby_Top.h"
#include "screens/lobby/KeepAbove.h"
#include "screens/lobby/LobbySceneUi.h"
#include "screens/lobby/UiLevelButton.h"
#include "screens/lobby/UiLevelGrid.h"
#include "screens/lobby/UiLevelTrail.h"
#include "screens/lobby/UiStageBg.h"
#include "screens/play/InGameBackground.h"
#include "screens/play/PlaySceneUi.h"
#include "screens/play/SkipFinaleUI.h"
#include "screens/play/legacy/OlderPlayScene.h"
#include "screens/rewarded/UiAdButton.h"
#include "screens/spin/UiSpin.h"
#include "screens/store/UiBuyButton.h"
#include "screens/store/UiHudCurrency.h"
#include "screens/store/UiPackageItem.h"
#include "screens/store/UiPackageSlot.h"
#include "screens/store/UiStoreGroupSlot.h"
#include "screens/store/UiStoreSlot.h"
#include "screens/widgets/UiMissionGoalSlot.h"
#include "screens/widgets/UiStarPoint.h"

namespace glacet {

// The types are template arguments, so each needs its header included above. Some share a header:
// InGameContinue_ItemSlot and InGameContinue_MoveUI are declared with InGameContinue_ItemList.
void RegisterScreenComponents() {
    RegisterComponents<Hud_Lobby_Top, KeepAbove, UiLevelButton, UiLevelGrid, UiLevelTrail, UiStageBg>();
    RegisterComponents<InfiniteLife, UiHudLife, UiLockStage_Slot, UiSpin>();
    RegisterComponents<Hud_Lobby_Bottom, UiAskGridSlot, UiAskSlot, UiFbReqButton, UiMessageSlot,
                       UiRankSlot>();
    RegisterComponents<UiAdButton, UiBuyButton, UiHudCurrency>();
    RegisterComponents<UiPackageItem, UiPackageSlot, UiStoreGroupSlot, UiStoreSlot>();

    RegisterComponents<InGameBackground, SpriteScreenFitter, SkipFinaleUI>();
    RegisterComponents<HudBand, Hud_InGame_Top, Hud_InGame_Bottom, UiExtraMove>();
    RegisterComponents<UiItemSlot, UiMissionGoalSlot, UiStarPoint>();
    // These three work together: the list holds references to slots, and a slot looks for the move
    // widget on its own object.
    RegisterComponents<InGameContinue_ItemList, InGameContinue_ItemSlot, InGameContinue_MoveUI>();

    RegisterComponents<AdGroup, GameMain, GameScreen, InGameBtnManager>();
}

// The two main screens are given to StateMgr here and are not among the components registered
// above. Each has two entries under one UiType, which must agree, or a state would get the other's
// preparation.
void InstallScreens() {
    StateMgr::SetMainScreen<LobbySceneUi>(UiType::LobbySceneUi);
    StateMgr::SetMainScreen<PlaySceneUi>(UiType::PlaySceneUi);
    // Only the function's address is handed over; no preparation runs during this call.
    StateMgr::SetPreparation(UiType::LobbySceneUi, &LobbySceneUi::Prepare);
    StateMgr::SetPreparation(UiType::PlaySceneUi, &PlaySceneUi::Prepare);
}

}  // namespace glacet
