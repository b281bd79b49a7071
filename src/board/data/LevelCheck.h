/// Level records come from outside, and are checked before anything is built from them.
#pragma once

#include <optional>
#include <string>

namespace glacet {

struct LevelData;

/// Why the record cannot make a board with the piece catalogue now loaded, naming the field or the cell;
/// nothing if it can.
std::optional<std::string> FindLevelFault(const LevelData& level);

}  // namespace glacet
