/*
 * Carries out every switch of state. `Change` leaves the old state, makes and prepares the new one
 * and loads its scene; `Complete` then enters it, opens its main screen and announces it. Screens
 * and preparations are registered by screen type, apart from the states, and a type without an
 * entry is simply passed over.
 */
#include "framework/app/states/StateMgr.h"

#include <map>

#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateFactory.h"
#include "framework/ui/UiMgr.h"
#include "platform/anim/Routine.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {

RuntimeLocal<std::map<UiType, UiContainer::ControllerFactory>> mainScreens;
RuntimeLocal<std::map<UiType, StateMgr::Preparation>> preparations;

void OpenMainScreen(const StateBase& state) {
    const UiType type = state.GetSceneUiType();
    const auto screen = mainScreens->find(type);
    if (screen != mainScreens->end()) UiMgr::Instance()->Open(type, screen->second, state.SceneUiUiParam);
}

}  // namespace

void StateMgr::SetMainScreen(UiType type, UiContainer::ControllerFactory make) {
    (*mainScreens)[type] = make;
}

void StateMgr::SetPreparation(UiType type, Preparation prepare) {
    (*preparations)[type] = std::move(prepare);
}

// No state exists yet, so the preparation gets a null parameter and must cope with it.
void StateMgr::PrepareAhead(UiType type) {
    const auto preparation = preparations->find(type);
    if (preparation != preparations->end()) _ahead = preparation->second(nullptr);
}

// Asking for the current state again is a full switch too, with a new state object and another
// load of the scene.
void StateMgr::Change(State nextState, std::shared_ptr<IStateParam> param) {
    LogInfo("Scene Mgr / Change / State: {}", NameOf(nextState));
    // Refused before the active state is left, so the app stays where it is.
    if (nextState == State::None) return LogError("The app cannot change to the state None.");

    LeaveActiveState();
    // From Title to Lobby, the previous state becomes Title. From Lobby to Lobby it stays Title.
    if (nextState != _curState) _prevState = std::exchange(_curState, nextState);
    _activeState = Inject<StateFactory>().Create(nextState);
    StateBase& state = *_activeState;
    state._stateParam = std::move(param);
    const auto preparation = preparations->find(state.GetSceneUiType());
    if (preparation != preparations->end()) state._prepared = preparation->second(state._stateParam.get());
    // Let go only now that the state has its own preparation, so that pictures held by both are
    // never dropped in between.
    _ahead = {};

    const std::string sceneName(state.GetSceneName());
    if (sceneName.empty()) return Complete(state);
    const auto onLoaded = [this, &state, sceneName] {
        LogInfo("Scene Loading %1");
        LogInfo("Complete Load Scene: {}", sceneName);
        Complete(state);
    };
    // The callback belongs to the state: if another switch ends the state during the load, it is
    // never entered.
    Scene::Current().LoadAsync(sceneName, {state, onLoaded});
}

void StateMgr::LeaveActiveState() {
    // Emptied before `Exit` runs, so a switch made from there doesn't leave the same state twice.
    const std::shared_ptr<StateBase> state = std::exchange(_activeState, nullptr);
    if (!state) return;
    state->Exit();
    state->EndLifetime();
    // `Enter` may itself have made the switch, and `Complete` then still asks this object whether
    // it is alive. So it is handed on here, not destroyed.
    Runtime::Current().Retire(state);
}

// Any of these steps may switch again, and what is left of them would then announce the wrong state.
void StateMgr::Complete(StateBase& state) {
    // Once the scene's first frame has been drawn, the renderer holds what that frame showed.
    After(state, NextFrame(), [&state] { state._prepared = {}; });
    state.Enter();
    if (state.IsAlive()) OpenMainScreen(state);
    if (state.IsAlive()) OnChange.Raise(_curState);
    if (state.IsAlive()) Inject<IGameEventManager>().Fire(SceneChangedEvent{_curState});
}

}  // namespace glacet
