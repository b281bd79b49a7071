/// Levels that no designer would make: anything on top of anything, wherever the grammar allows it.
#pragma once

#include <string>

#include "platform/core/Random.h"

namespace glacet::soak {

/// A level's text picture. Each board has a few kinds of obstacle and its own share of every other feature,
/// so that some are nearly plain and some are crammed.
std::string DrawRandomBoard(Random random);

}  // namespace glacet::soak
