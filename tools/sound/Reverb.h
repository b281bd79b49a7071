#pragma once

#include "Wave.h"

namespace glacet::sound {

/// How long the room rings; a wave needs this much silence at its end to hold all of it.
constexpr double kReverbSeconds = 1.8;

/// Mixes in the sound of a soft room, at `amount` times the level of the dry sound.
void AddReverb(Wave& wave, double amount);

}  // namespace glacet::sound
