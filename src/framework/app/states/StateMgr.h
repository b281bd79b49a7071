/// Switches the app between its states: leaves the active one, loads the next one's scene, enters it and
/// opens its main screen.
#pragma once

#include <memory>

#include "framework/app/MonoSingleton.h"
#include "framework/app/states/State.h"

namespace glacet {

class StateBase;

class StateMgr final : public MonoSingleton<StateMgr> {
public:
    /// `CurState` changes at once; the rest follows when the scene has loaded. A change made meanwhile wins,
    /// and the earlier state is never entered.
    void Change(State nextState, std::shared_ptr<IStateParam> param = nullptr);

    [[nodiscard]] State CurState() const { return _curState; }
    /// The state before the last switch to a different one.
    [[nodiscard]] State PrevState() const { return _prevState; }

    /// The state has been entered and its main screen is open.
    Event<State> OnChange;

private:
    void LeaveActiveState();
    void Complete(StateBase& state);

    std::shared_ptr<StateBase> _activeState;
    State _curState = State::None;
    State _prevState = State::None;
};

}  // namespace glacet
