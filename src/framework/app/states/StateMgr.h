/// Switches the app between its states: leaves the active one, loads the next one's scene, enters it and
/// opens its main screen. It knows no screen: the app's wiring names the main screen of each `UiType`.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "framework/app/MonoSingleton.h"
#include "framework/app/states/State.h"
#include "framework/ui/UiContainer.h"
#include "framework/ui/UiType.h"
#include "platform/render/PreparedPictures.h"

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

    /// From now on, a state whose main screen is of `type` opens it with `Controller`. A state whose type
    /// names no screen opens none.
    template <std::derived_from<UiBase> Controller>
    static void SetMainScreen(UiType type) {
        SetMainScreen(type, &UiContainer::Make<Controller>);
    }
    static void SetMainScreen(UiType type, UiContainer::ControllerFactory make);

    /// Begins what a scene's first frame needs, for the parameter of its state (null without one), and gives
    /// the pictures that it shows.
    using Preparation = std::function<PreparedPictures(const IStateParam*)>;
    /// From now on, a switch to a state whose main screen is of `type` calls `prepare` at once, a frame
    /// before the scene loads. What it prepared stays until the scene's first frame has been drawn.
    static void SetPreparation(UiType type, Preparation prepare);
    /// Begins, ahead of the switch, what the scene of that main screen will need, as for a state without a
    /// parameter. It is let go at the next switch.
    void PrepareAhead(UiType type);

private:
    void LeaveActiveState();
    void Complete(StateBase& state);

    std::shared_ptr<StateBase> _activeState;
    PreparedPictures _ahead;
    State _curState = State::None;
    State _prevState = State::None;
};

}  // namespace glacet
