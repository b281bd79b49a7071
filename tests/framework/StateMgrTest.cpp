/*
 * Checks the order in which the state manager leaves a state, loads a scene, enters the next state
 * and announces it. A replacement factory supplies states that only write notes to the log, and
 * two listeners add notes for the manager's own signal and for the event on the bus. TakeNotes
 * collects them, so one list shows the whole sequence. Frames are run by hand, which separates
 * what Change does at once from what waits for a scene.
 */
#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "framework/app/FrameworkEvents.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateFactory.h"
#include "framework/app/states/StateMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;

/// A state with the real one's scene, but no screen.
class NotedState final : public StateBase {
public:
    // Start has no scene of its own and stays in the current one; Title becomes "TitleScene".
    // _name must remain declared before _scene, because members are initialized in that order and
    // _scene is built from it.
    explicit NotedState(State state)
        : _name(NameOf(state)), _scene(state == State::Start ? "" : _name + "Scene") {}

    [[nodiscard]] std::string_view GetSceneName() const override { return _scene; }
    [[nodiscard]] UiType GetSceneUiType() const override { return UiType::Base; }
    // Notes the scene that is current at this moment, which shows whether it was loaded before the
    // state was entered.
    void Enter() override { LogInfo("> enter {} in '{}'", _name, Scene::Current().Name()); }
    void Exit() override { LogInfo("> exit {}", _name); }

private:
    std::string _name;
    std::string _scene;
};

class NotedStates final : public StateFactory {
    [[nodiscard]] std::unique_ptr<StateBase> Create(State state) const override {
        return std::make_unique<NotedState>(state);
    }
};

class StateMgrTest : public FrameworkTest {
protected:
    StateMgrTest() {
        WriteTemplate("Scenes/LobbyScene", "<Scene/>");
        // Bound before any state is requested, so that the manager gets its states from here.
        Container::Current().BindSingle<NotedStates, StateFactory>();
        states.OnChange.Add(this, [](State state) { LogInfo("> change {}", NameOf(state)); });
        CoreServices::GameEvent()->RegisterEvent<SceneChangedEvent>(
            this, [](const SceneChangedEvent& event) { LogInfo("> event {}", NameOf(event.State)); });
    }

    // Picks out the lines marked "> " and strips the mark. It also empties the log, so each call
    // returns only what happened since the last one.
    std::vector<std::string> TakeNotes() {
        std::vector<std::string> notes;
        for (const std::string& line : log.lines) {
            if (line.starts_with("> ")) notes.push_back(line.substr(2));
        }
        log.Clear();
        return notes;
    }

    StateMgr& states = *CoreServices::State();
};

TEST_F(StateMgrTest, AStateIsCurrentAtOnceAndEnteredOnceItsSceneHasLoaded) {
    states.Change(State::Title);
    EXPECT_EQ(states.CurState(), State::Title);
    EXPECT_EQ(states.PrevState(), State::None);
    EXPECT_THAT(TakeNotes(), ElementsAre());
    Frames();
    EXPECT_THAT(TakeNotes(), ElementsAre("enter Title in 'TitleScene'", "change Title", "event Title"));

    states.Change(State::Start);
    // With no scene to load, the whole change is finished inside Change, without a frame.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("exit Title", "enter Start in 'TitleScene'", "change Start", "event Start"));
}

TEST_F(StateMgrTest, ChangingToTheSameStateEntersItAnewAndKeepsThePreviousOne) {
    for (const State state : {State::Title, State::Lobby, State::Lobby}) {
        log.Clear();
        states.Change(state);
        Frames();
    }
    // Going from Lobby to Lobby does not make Lobby its own predecessor, though it is left and
    // entered again.
    EXPECT_EQ(states.PrevState(), State::Title);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("exit Lobby", "enter Lobby in 'LobbyScene'", "change Lobby", "event Lobby"));
}

TEST_F(StateMgrTest, AChangeWhileASceneLoadsWins) {
    states.Change(State::Title);
    states.Change(State::Lobby);
    Frames(3);
    // Title is exited without having been entered, as its scene was still loading when Lobby
    // replaced it.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("exit Title", "enter Lobby in 'LobbyScene'", "change Lobby", "event Lobby"));

    states.Change(State::Title);
    states.Change(State::Start);
    // The change to Start has finished by now. Clearing its notes leaves only what the abandoned
    // load of Title might still cause, which must be nothing.
    log.Clear();
    Frames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

TEST_F(StateMgrTest, AChangeFromAListenerIsNotAnnouncedBeforeItsSceneIsThere) {
    states.OnChange.Add(this, [this](State state) {
        if (state == State::Title) states.Change(State::Lobby);
    });
    states.Change(State::Title);
    Frames(3);
    // This listener comes after the one from the fixture, so "change Title" is noted first. There
    // is no "event Title", because the state has already moved on by then.
    EXPECT_THAT(TakeNotes(), ElementsAre("enter Title in 'TitleScene'", "change Title", "exit Title",
                                         "enter Lobby in 'LobbyScene'", "change Lobby", "event Lobby"));
}

}  // namespace
}  // namespace glacet
