/// What a soak prints when its games are over.
#pragma once

#include <span>
#include <string>

#include "soak/Game.h"

namespace glacet::soak {

/// One line of JSON.
std::string SummaryLine(std::span<const GameResult> results, double cpuSeconds);

/// For the level designer, a line for each level: how often the bot wins, why it loses and, of its wins, the
/// moves left, the scores and the stars.
std::string LevelReport(const Plan& plan, std::span<const GameResult> results);

}  // namespace glacet::soak
