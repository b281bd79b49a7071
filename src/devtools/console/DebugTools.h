/// The app's first object. It gives the debug console its commands, outlives every scene, and starts the game
/// by loading the start scene.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class DebugConsole;

class DebugTools final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// Writes the console's log to a file in the data folder, and offers that through the share sheet.
    void ShareLogs() const;

private:
    void Awake() override;
    void Start() override;

    DebugConsole* _console = nullptr;
};

}  // namespace glacet
