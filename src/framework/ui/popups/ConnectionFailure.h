/// The "Connection Failed" message, of which one is open at a time.
#pragma once

#include <string>

#include "platform/reactive/Event.h"

namespace glacet::ConnectionFailure {

/// Does nothing while the last one is still open.
void Show(int code, const std::string& message);

/// The player has dismissed it; not raised when it goes with its screen.
Event<>& OnDismissed();

}  // namespace glacet::ConnectionFailure
