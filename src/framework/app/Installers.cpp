/*
 * Binds the framework's services into the container, one function for each group. Plain classes
 * are bound as singles; what has to live on a scene object comes from a provider.
 */
#include "framework/app/Installers.h"

#include "ads/NoAdvertisements.h"
#include "board/engine/GameEngine.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/MenuStates.h"
#include "framework/app/states/PlayState.h"
#include "framework/app/states/StateFactory.h"
#include "framework/sdk/CoroutineManager.h"
#include "framework/sdk/tracking/MockUpAppTrackingTransparencyManager.h"
#include "framework/ui/UiBindContext.h"
#include "platform/core/Log.h"
#include "platform/inject/Container.h"
#include "platform/scene/Template.h"
#include "server/player/DataMgr.h"

namespace glacet {

void PersistentInstaller(Container& container) {
    container.BindSingle<SignalBus>();
    // One object serves under both interfaces, so the permission that is asked for and the one
    // that is ticked share their state.
    container
        .BindSingle<MockUpAppTrackingTransparencyManager, IAppTrackingTransparencyManager, Ombrix::ITick>();
    container.BindSingle<GameEventManager, IGameEventManager>();
    container.BindSingle<NoAdvertisements, IAdvertisementManager>();
    // The runner is reached through its own `Instance`, so the container and direct callers get
    // the same one.
    container.BindProvider<CoroutineManager, ICoroutineManager>(&CoroutineManager::Instance);
}

void StateInstaller(Container& container) {
    container.BindSingle<StateFactory>();
    // These four are only initialised: every switch makes a state of its own.
    container.BindSingle<StartState>();
    container.BindSingle<TitleState>();
    container.BindSingle<LobbyState>();
    container.BindSingle<PlayState>();
    // The object outlives scene loads, because a routine started by one state may still be running
    // when the next state's scene replaces the old one.
    container.BindProvider<AsyncProcessor>([] {
        SceneObject* object = SceneObject::Create("AsyncProcessor");
        object->KeepAcrossScenes();
        return object->AddComponent<AsyncProcessor>();
    });
}

void PlaySceneInstaller(Container& container) {
    container.BindProvider<GameEngine>(
        [] { return Instantiate(GameEngine::kTemplate)->GetComponent<GameEngine>(); });
    // Resolved during installation, not later, so the bus must already be bound.
    container.Resolve<SignalBus>().Declare<InGameItemHistoryChanged>();
}

void UiContextInstaller(Container& container) {
    LogInfo("Run UiContext Installer");
    container.BindSingle<UiBindContext>();
}

}  // namespace glacet
