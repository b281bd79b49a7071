/// What the screens of a level have in common: the boosters on offer, the requests that spend, and the
/// way out.
/// The server's word on the player's balances is stored also when the screen that asked has closed.
#pragma once

#include <string>
#include <vector>

#include "platform/reactive/Event.h"

namespace glacet {

class NetResult;
class UiBase;

namespace Engine {
struct ItemData;
}

namespace LevelFlow {

/// The boosters of the store's catalogue, in the order of their slots.
[[nodiscard]] std::vector<const Engine::ItemData*> Boosters();

/// Pays gems for something. `onReply` gets a refusal too, but nothing when no reply comes.
void Exchange(std::string calltype, int targetId, Action<const NetResult&> onReply);

/// Takes one of an item that the player owns.
void UseItem(int iid);

/// Whether a booster or an item is waiting for its target. No second one may be armed meanwhile.
[[nodiscard]] bool IsAiming();

/// The play screen under a popup, to own what goes on after the popup has closed. Already over when the popup
/// closes only because the level is being left.
[[nodiscard]] Lifetime ScreenOf(const UiBase& popup);

/// A player who gives up may be shown an interstitial on the way.
void LeaveForLobby(bool isGivingUp = false);

}  // namespace LevelFlow
}  // namespace glacet
