/// Level records and the piece catalogue come from outside, and are checked before anything is built from
/// them.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace glacet {

struct BlockData;
struct LevelData;

/// Why the record cannot make a board with the piece catalogue now loaded, naming the field or the cell;
/// nothing if it can.
std::optional<std::string> FindLevelFault(const LevelData& level);

/// Why play could not go on with this piece catalogue, naming a piece that play can bring about and the
/// catalogue lacks; nothing if it can.
std::optional<std::string> FindCatalogueFault(std::span<const BlockData> pieces);

}  // namespace glacet
