/*
 * Sets the board engine up for one level on entry and clears it on exit. The engine is the
 * container's single one and is used again for the next level, so whatever a level leaves in it
 * has to go in `Exit`.
 */
#include "framework/app/states/PlayState.h"

#include "board/engine/GameEngine.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "platform/core/Log.h"
#include "screens/play/PlaySceneUi.h"
#include "server/player/DataMgr.h"

namespace glacet {

void PlayState::EngineLog::Show(std::string_view message) {
    LogInfo(message);
}

void PlayState::Init() {
    LogInfo("[Init] PlayState");
}

void PlayState::Enter() {
    LogInfo("[Enter] PlayState");
    const auto* param = GetParam<PlayStateParam>();
    // Checked before anything is touched, as all that follows reads the level.
    if (!param || !param->levelData) Fatal("The play state needs a level");

    DataMgr& data = *CoreServices::Data();
    _engine = &Inject<GameEngine>();
    _engine->Log = std::make_shared<EngineLog>();
    _engine->Init(CoreServices::Audio(), data.ItemDatas, data.InGameDatas, data.BallDatas);
    data.SetCurrentLevelData(*param->levelData);

    const auto uiParam = std::make_shared<PlaySceneUi::PlaySceneUiUiParam>();
    uiParam->engine = _engine;
    uiParam->magicItems = param->magicItems;
    uiParam->extraMove = param->extraMove;
    // Has to be set before `Enter` returns, since `StateMgr` opens the play screen with it
    // straight afterwards.
    SceneUiUiParam = uiParam;

    StartCoroutine(_engine->LoadLevel(*param->levelData, param->extraMove, param->collectColors));
}

void PlayState::Exit() {
    LogInfo("[Exit] PlayState");
    // Null when the state was left before its scene had loaded: there is then no level to clear.
    if (!_engine) return;
    _engine->Clear();
    CoreServices::Data()->SetCurrentLevelData(std::nullopt);
}

}  // namespace glacet
