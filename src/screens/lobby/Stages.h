/// What the map, the gates and the screens of a level all need to know of a stage. Stages count from 1.
#pragma once

namespace glacet {

struct Starkey;

namespace Stages {

inline constexpr int kKeysPerGate = 3;
inline constexpr int kSceneryCount = 32;

/// The number of the stage's backdrops and landmark. Later stages go round the same scenery again.
constexpr int SceneryOf(int stage) {
    return (stage - 1) % kSceneryCount + 1;
}

/// Whether the player has opened the gate that leads to the stage.
[[nodiscard]] bool IsGateOpenTo(int stage);

/// Whether the gate that leads to the stage is the shut one that the player stands before, having won every
/// level up to it. The server opens no other, so no other is offered for keys or gems.
[[nodiscard]] bool IsGateAhead(int stage);

/// The key that the stage's stars earn after `earlierKeys` others; null if the catalogue has none.
[[nodiscard]] const Starkey* FindStarkey(int stage, int earlierKeys);

}  // namespace Stages
}  // namespace glacet
