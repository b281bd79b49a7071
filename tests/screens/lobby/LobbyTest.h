/// The fixture for journeys through the lobby and its popups. The backend serves four stages of bare levels,
/// so nothing depends on those of the game.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/scene/SceneObject.h"
#include "support/JourneyTest.h"

namespace glacet {

class LobbyTest : public JourneyTest {
protected:
    static constexpr int kLastLevel = 60;

    /// Starts the app, logs in as "guest" or "facebook", and waits for a lobby without the infinite-life
    /// notice. `backendOptions` are such as "start_level=16"; `options` are those of the app.
    void EnterAs(std::string_view login, std::initializer_list<std::string_view> backendOptions = {},
                 std::string options = {});

    /// The object of that name in the newest screen or popup that has one.
    static SceneObject& Named(std::string_view name);
    static std::string TextOf(std::string_view name, SceneObject* within = nullptr);
    static std::string SpriteOf(const SceneObject& object);
};

}  // namespace glacet
