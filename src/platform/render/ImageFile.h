/// PNG and JPEG files, through libpng and libjpeg themselves: the fonts' library loads libpng anyway, and a
/// loader of every format would bring a dozen more libraries into the process for nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glacet {

/// 0xAARRGGBB with straight alpha, top row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Nothing for a file that is neither, or that is damaged. The caller checks the declared size first.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);
/// Opaque, from 0xXXRRGGBB pixels `stride` apart from row to row.
bool SavePng(const std::filesystem::path& file, int width, int height, int stride,
             std::span<const std::uint32_t> pixels);

}  // namespace glacet
