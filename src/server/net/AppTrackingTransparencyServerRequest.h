/// Asks the common-configuration server whether this game and version may show the tracking prompt.
#pragma once

#include <string>

#include "platform/reactive/Event.h"

namespace glacet::AppTrackingTransparencyServerRequest {

/// `callback` is answered once: true only when the server says so in as many words.
void Send(const std::string& id, const std::string& applicationVersion, Action<bool> callback);

}  // namespace glacet::AppTrackingTransparencyServerRequest
