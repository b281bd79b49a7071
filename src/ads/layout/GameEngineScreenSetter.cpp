#include "ads/layout/GameEngineScreenSetter.h"

#include "board/data/Config.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"

namespace glacet {

void GameEngineScreenSetter::UpdateInGameCenterPosition() {
    _boardHeightOffset = BannerUtils::BoardOffset();
    Config->START_Y = _originalHeight - _boardHeightOffset;
}

void GameEngineScreenSetter::Awake() {
    _originalHeight = Config->START_Y;
}

void GameEngineScreenSetter::OnEnable() {
    _banner.Listen();
    Inject<IGameEventManager>().RegisterEvent<SceneChangedEvent>(this,
                                                                 &GameEngineScreenSetter::OnSceneChanged);
}

void GameEngineScreenSetter::OnDisable() {
    _banner.StopListening();
    Inject<IGameEventManager>().UnregisterEvent<SceneChangedEvent>(this,
                                                                   &GameEngineScreenSetter::OnSceneChanged);
}

// The play scene is gone before the next state is announced, and its successor would take the raised line for
// the original one.
void GameEngineScreenSetter::OnDestroy() {
    Config->START_Y = _originalHeight;
}

void GameEngineScreenSetter::OnSceneChanged(const SceneChangedEvent& change) const {
    if (change.State != State::Play) Config->START_Y = _originalHeight;
}

}  // namespace glacet
