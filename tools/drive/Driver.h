/// Plays the app of the current runtime by commands. It acts only through touches and keys, as a player does,
/// and it alone lets time pass.
#pragma once

#include <string_view>

#include "platform/storage/Json.h"

namespace glacet::Driver {

/// False for a blank line and for a comment, which begins with "#".
bool IsCommand(std::string_view line);

/// Gives `{"ok": true, ...}` or `{"ok": false, "error": "..."}`.
Json Execute(std::string_view line);

}  // namespace glacet::Driver
