/// PNG and JPEG files, through libpng and libjpeg themselves, which the fonts' library and SDL load anyway.
/// These decode a few rows at a time into a file, where a loader of every format gives only whole pictures;
/// SDL_image, preloaded into the window at the title, also brought six more libraries (TIFF's, WebP's and
/// their own) and 0.3 to 0.8 MB of resident memory, for formats that the game never reads. The art builder
/// reads and writes its sheets with the same code.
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

/// Takes a picture as it is decoded: its size, then its rows, top first, as `DecodeImage` gives them.
/// Either may refuse, which ends the decoding.
class ImageRows {
public:
    virtual bool Begin(int width, int height) = 0;
    virtual bool Take(std::span<const std::uint32_t> row) = 0;

protected:
    ~ImageRows() = default;
};

enum class RowDecoding { Done, Failed, NotByRows };

/// Decodes a row at a time, so that the whole picture is never in memory at once: a JPEG, or a PNG whose
/// rows are its pixels as they stand (8 bits a channel, colour, not interlaced, with no transparent colour
/// or colour space of its own). `NotByRows` for any other, which `DecodeImage` reads whole. The caller
/// checks the declared size first.
RowDecoding DecodeImageRows(std::string_view bytes, ImageRows& rows);
/// From pixels `stride` apart from row to row: opaque from 0xXXRRGGBB, or, if it keeps their alpha, from
/// 0xAARRGGBB with straight alpha, as `DecodeImage` gives them.
bool SavePng(const std::filesystem::path& file, int width, int height, int stride,
             std::span<const std::uint32_t> pixels, bool keepsAlpha = false);

}  // namespace glacet
