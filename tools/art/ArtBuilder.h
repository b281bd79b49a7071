#pragma once

#include "art/RasterCache.h"

namespace glacet::art {

/// Turns the drawings under `artFolder` into PNG sheets and their index, `sprites.xml`, in `outputFolder`,
/// and removes the sheets of earlier builds. The index is written last, so a build that throws is tried
/// again.
void BuildArt(const std::filesystem::path& artFolder, const std::filesystem::path& outputFolder,
              const RasterCache& cache);

}  // namespace glacet::art
