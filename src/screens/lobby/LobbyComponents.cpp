/*
 * Registers the lobby's component types in one call, which has to come before a template that
 * names one of them is built. A new component needs its header above, as its full type is used
 * here, and its name in one of the lists.
 */
#include "screens/lobby/LobbyComponents.h"

#include "platform/scene/Template.h"
#include "screens/friends/Hud_Lobby_Bottom.h"
#include "screens/friends/UiAskSlot.h"
#include "screens/friends/UiFbReqButton.h"
#include "screens/friends/UiMessageSlot.h"
#include "screens/friends/UiRankSlot.h"
#include "screens/gates/UiLockStage_Slot.h"
#include "screens/life/InfiniteLife.h"
#include "screens/life/UiHudLife.h"
#include "screens/lobby/Hud_Lobby_Top.h"
#include "screens/lobby/KeepAbove.h"
#include "screens/lobby/UiLevelButton.h"
#include "screens/lobby/UiLevelGrid.h"
#include "screens/lobby/UiLevelTrail.h"
#include "screens/lobby/UiStageBg.h"
#include "screens/spin/UiSpin.h"
#include "screens/store/UiBuyButton.h"
#include "screens/store/UiHudCurrency.h"
#include "screens/store/UiPackageItem.h"
#include "screens/store/UiPackageSlot.h"
#include "screens/store/UiStoreGroupSlot.h"
#include "screens/store/UiStoreSlot.h"

namespace glacet {

void RegisterLobbyComponents() {
    RegisterComponents<Hud_Lobby_Top, KeepAbove, UiLevelButton, UiLevelGrid, UiLevelTrail, UiStageBg>();
    // Lives, level gates and the spin.
    RegisterComponents<InfiniteLife, UiHudLife, UiLockStage_Slot, UiSpin>();
    // The store, including the currency counter that the lobby's top bar also uses.
    RegisterComponents<UiBuyButton, UiHudCurrency, UiPackageItem, UiPackageSlot, UiStoreGroupSlot,
                       UiStoreSlot>();
    // The friends bar and the slots for requests, messages and ranks.
    RegisterComponents<Hud_Lobby_Bottom, UiAskGridSlot, UiAskSlot, UiFbReqButton, UiMessageSlot,
                       UiRankSlot>();
}

}  // namespace glacet
