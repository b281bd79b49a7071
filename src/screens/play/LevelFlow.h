/// What the screens of a level have in common: the boosters on offer, the use of an item, and the way out.
#pragma once

#include <vector>

#include "board/data/ClearConditionBoard.h"
#include "platform/core/Lifetime.h"

namespace glacet {

namespace Engine {
struct ItemData;
}

namespace LevelFlow {

/// The boosters of the store's catalogue, in the order of their slots.
[[nodiscard]] std::vector<const Engine::ItemData*> Boosters();

/// One entry for each colour of the level's collect goal, in colours drawn for its next play: the player sees
/// them before it starts, and the play is given them. None where the catalogue's level has no such goal.
[[nodiscard]] GoalList DrawCollectGoals(int level);

/// Takes one of an item that the player owns. The new count is stored also if the caller has gone by then.
void UseItem(int iid);

/// Whether a booster or an item is waiting for its target. No second one may be armed meanwhile.
[[nodiscard]] bool IsAiming();

/// To own what goes on after a popup has closed. Already over for a popup that closes only because the level
/// is being left.
[[nodiscard]] Lifetime PlayScreen();

/// A player who gives up may be shown an interstitial on the way.
void LeaveForLobby(bool isGivingUp = false);

}  // namespace LevelFlow
}  // namespace glacet
