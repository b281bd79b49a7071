/// The clearing of one colour that the wildcard, the double wildcard and the colour bomb have in common:
/// plain pieces of the colour are hit and drawn into a swirl, and its bombs go off.
#pragma once

#include <string>
#include <string_view>

#include "board/grid/GemContainer.h"

namespace glacet {

struct ColorClear {
    static constexpr double kSwirlSeconds = 0.5;

    std::string color;
    /// Where on the screen the pieces fly to.
    Vec2 centre;
    /// The special gem that clears, and is spared. A booster has none, and takes pieces whatever their
    /// health.
    const BaseGem* source = nullptr;

    /// Holds the turn until the pieces have arrived.
    void Fire(GameEngine* engine, CombineGemFactory* factory) const;
};

void ShowSwirl(Vec2 screenPosition);

/// The visible pieces of that colour which a hit can still reach, row by row.
GemList PiecesOfColor(const GemContainer& gems, std::string_view color);

/// One of the level's colours; empty if it has none.
std::string DrawColor(const GemContainer& gems);

}  // namespace glacet
