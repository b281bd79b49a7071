/// The SDK's random numbers. They come from the seed and the clock, and leave the game's own generator
/// untouched: the boards of a seed must not depend on what an ad server replied.
#pragma once

#include <string>

#include "platform/core/Random.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {

Random NewRandom();
/// Such as "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
std::string NewGuid();

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
