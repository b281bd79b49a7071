/// What the screens of a level have in common: the requests that spend during it, and the way out of it.
/// The server's word on the player's balances is stored also when the screen that asked has closed.
#pragma once

#include <string>

#include "platform/reactive/Event.h"

namespace glacet {

class NetResult;

namespace LevelFlow {

/// Pays gems for something. `onReply` gets a refusal too, but nothing when no reply comes.
void Exchange(std::string calltype, int targetId, Action<const NetResult&> onReply);

/// Takes one of an item that the player owns.
void UseItem(int iid);

/// Whether a booster or an item is waiting for its target. No second one may be armed meanwhile.
[[nodiscard]] bool IsAiming();

/// A player who gives up may be shown an interstitial on the way.
void LeaveForLobby(bool isGivingUp = false);

}  // namespace LevelFlow
}  // namespace glacet
