/// The game server's habits on the wire.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace glacet {

/// A POST with `packet` as its one form field: URL-encoded up to 256 characters, multipart beyond.
HttpRequest MakePacketRequest(std::string url, const std::string& packet);

/// The server writes an empty table as "[]"; this makes each one "{}". Texts inside the reply stay as they
/// are.
std::string RewriteEmptyLists(std::string reply);

}  // namespace glacet
