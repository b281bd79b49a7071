/// Works out which parts of the surface differ between two frames.
#pragma once

#include <vector>

#include "platform/render/DrawCommand.h"

namespace glacet {

/// Regions, which do not overlap, outside which the two lists paint `area` alike. None if they are equal.
std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after, const PixelRect& area);

}  // namespace glacet
