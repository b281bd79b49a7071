/// Picks out of a log the lines that say that an asset is missing or wrong.
#pragma once

#include <string>
#include <vector>

namespace glacet {

/// Mistakes in templates, and missing sprites, fonts, clips, sounds and bind keys. The lines may come from a
/// listener or from standard error.
std::vector<std::string> ContentErrorsIn(const std::vector<std::string>& logLines);

}  // namespace glacet
