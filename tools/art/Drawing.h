#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glacet::art {

/// One sprite's SVG, ready to rasterise: its family's values are filled in and the shared definitions that it
/// uses are copied into it.
struct Drawing {
    std::string name;
    std::string atlas;
    std::filesystem::path source;
    std::string svg;
    /// In design units.
    float width = 0;
    float height = 0;
    /// "left top right bottom" in design units, or empty for a sprite that is not nine-sliced.
    std::string border;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Whether a picture is also written ready to draw, to be mapped rather than decoded: for those that the
    /// first screens and every change of scene show, which would otherwise stall a frame as they are decoded.
    bool isMapped = false;
};

/// Reads every drawing under the art folder, sorted by name. Throws `std::runtime_error`, naming the file,
/// for malformed XML, a missing size, an unknown family, key or reference, and a sprite name used twice.
std::vector<Drawing> LoadDrawings(const std::filesystem::path& artFolder);

}  // namespace glacet::art
