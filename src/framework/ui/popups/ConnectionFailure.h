/// The message of a failed exchange with the game server, of which one is open at a time. Each has one
/// answer. The player is told plainly what happened and what to do; codes and the network's own words are
/// for the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/reactive/Event.h"

namespace glacet::ConnectionFailure {

/// What the player holds, as the server has just told.
struct Balance {
    std::int64_t gems = 0;
    std::int64_t coins = 0;
};

/// The server has answered with an error: "Code {code}\n{message}". Does nothing while the last one is
/// still open, as do the others.
void Show(int code, const std::string& message);

/// No reply came, or none of use.
void ShowNoAnswer();

/// What the player paid for had no reply of use, and may have gone through. `balance` is the server's, or
/// null if it could not be asked.
void ShowUnconfirmedPurchase(const std::optional<Balance>& balance);

/// The server has refused a purchase paid at the store for a reason that says nothing of its receipt, which
/// is kept and sent again.
void ShowKeptPurchase();

/// The player has dismissed it; not raised when it goes with its screen.
Event<>& OnDismissed();

}  // namespace glacet::ConnectionFailure
