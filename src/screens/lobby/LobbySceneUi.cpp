/*
 * Puts the lobby together from its parts and the player's data. Prepare picks the pictures of the
 * opening page from the player's level, the same value that Init gives to the grid, so the two
 * agree on the page.
 */
#include "screens/lobby/LobbySceneUi.h"

#include "board/tutorial/TutorialManager.h"
#include "crosspromo/list/CPM.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "screens/friends/Hud_Lobby_Bottom.h"
#include "screens/life/InfiniteLife.h"
#include "screens/lobby/Hud_Lobby_Top.h"
#include "screens/lobby/UiLevelGrid.h"
#include "screens/lobby/UiStageBg.h"
#include "server/account/AuthMgr.h"
#include "server/player/DataMgr.h"

namespace glacet {

void LobbySceneUi::Init() {
    auto* hudTop = Element<Hud_Lobby_Top>("Hud_Lobby_Top");
    // Has to come before the top bar's Init, whose life counter reads the flag that this call may
    // set.
    Element<InfiniteLife>("InfiniteLife")->Init(hudTop->life);
    hudTop->Init();

    auto* hudBottom = Element<Hud_Lobby_Bottom>("Hud_Lobby_Bottom");
    const bool hasFriends = AuthMgr::IsFbLoginWithFriendPermission();
    hudBottom->Object().SetActive(hasFriends);
    // Without the friend permission the bar stays hidden and unloaded, though the grid still
    // receives its pointer.
    if (hasFriends) {
        hudBottom->Init();
        hudBottom->LoadFriendInfo();
    }

    Element<UiLevelGrid>("LevelGrid")
        ->Init(CoreServices::Data()->User.Level(), Element<UiStageBg>("StageBg"), hudTop, hudBottom);
    TutorialManager::Instance()->SceneState = State::Lobby;
    OmbrixSDK::CPM::CPM::Instance()->ShowCp();
}

PreparedPictures LobbySceneUi::Prepare(const IStateParam* /*param*/) {
    // The instance may be missing at this point, and then only the page's pictures are prepared.
    if (auto* promotions = OmbrixSDK::CPM::CPM::Instance()) promotions->DecodeArrivals();
    return PreparedPictures(
        UiLevelGrid::PicturesOfPage(UiLevelGrid::GetStage(CoreServices::Data()->User.Level())));
}

void LobbySceneUi::Enter() {
    CoreServices::Audio()->PlayLobbyBGM();
}

}  // namespace glacet
