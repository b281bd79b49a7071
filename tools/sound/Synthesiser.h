#pragma once

#include "Score.h"
#include "Wave.h"

namespace glacet::sound {

/// Plays a clip on the score's instruments. An effect ends in silence; music ends where it began, so that it
/// loops without a seam. The loudest sample is at the clip's peak.
Wave Synthesise(const Score& score, const Clip& clip);

}  // namespace glacet::sound
