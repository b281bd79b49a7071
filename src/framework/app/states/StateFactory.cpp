/*
 * Turns a state's value into a new object that the caller owns.
 */
#include "framework/app/states/StateFactory.h"

#include "framework/app/states/MenuStates.h"
#include "framework/app/states/PlayState.h"

namespace glacet {

std::unique_ptr<StateBase> StateFactory::Create(State state) const {
    switch (state) {
        case State::Start: return std::make_unique<StartState>();
        case State::Title: return std::make_unique<TitleState>();
        case State::Lobby: return std::make_unique<LobbyState>();
        case State::Play: return std::make_unique<PlayState>();
        // Named instead of using a default, so that compilers can warn of a new state without a
        // case.
        case State::None: break;
    }
    return nullptr;
}

}  // namespace glacet
