/// Base64 with the standard alphabet and padding (RFC 4648).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glacet {

std::string EncodeBase64(std::string_view bytes);
/// Blanks and line breaks are skipped; anything else that does not belong gives nothing.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace glacet
