#pragma once

#include <filesystem>
#include <span>

#include "Score.h"

namespace glacet::sound {

/// Reads the files as one score. Throws `std::runtime_error`, naming the file and line, at the first mistake.
Score ReadScore(std::span<const std::filesystem::path> files);

}  // namespace glacet::sound
