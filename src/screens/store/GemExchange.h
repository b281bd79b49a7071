/// The one request by which every screen spends gems.
#pragma once

#include <optional>
#include <string>

#include "server/net/ISender.h"

namespace glacet {

/// `calltype` says what kind of thing `targetId` names. By the time that the caller hears of a success the
/// new balances are stored, as they are if the caller has gone. When no reply of use comes, the caller hears
/// nothing, and the balances are those of the player's record, asked for in its place (`NetMgr::SendPaid`).
NetResultStream ExchangeGems(std::string calltype, std::string targetId, std::optional<int> targetCount = {});

}  // namespace glacet
