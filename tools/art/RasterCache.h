#pragma once

#include <functional>

#include "art/Sheet.h"

namespace glacet::art {

/// The PNGs of drawings and pages, made when first asked for and named after a hash of all that they are made
/// from. Any number of threads and builds may share the folder, and it may be emptied between builds.
class RasterCache {
public:
    explicit RasterCache(std::filesystem::path folder);

    /// `glacet/art` in the user's cache folder.
    static std::filesystem::path UsualFolder();

    std::filesystem::path PngOf(const Drawing& drawing) const;
    std::filesystem::path PngOf(const Sheet& sheet) const;

private:
    using Maker = std::function<void(const std::filesystem::path& png)>;

    std::filesystem::path FindOrMake(std::string_view recipe, const Maker& make) const;

    std::filesystem::path _folder;
};

}  // namespace glacet::art
