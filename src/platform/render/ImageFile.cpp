#include "platform/render/ImageFile.h"

#include <bit>
#include <csetjmp>

#include <jpeglib.h>
#include <png.h>

namespace glacet {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
/// In memory, the byte order that makes each pixel a native 0xAARRGGBB.
constexpr auto kPngArgb = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

std::optional<DecodedImage> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = kPngArgb;
    // Without this a 16-bit picture would be taken for linear light and brightened on the way to 8 bits.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    DecodedImage decoded{.width = static_cast<int>(image.width), .height = static_cast<int>(image.height)};
    decoded.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

/// libjpeg reports an error by jumping out, so nothing here may need destroying: the rows go straight into
/// `decoded`, which the caller owns.
bool ReadJpeg(jpeg_decompress_struct& info, std::string_view bytes, DecodedImage& decoded) {
    if (setjmp(reinterpret_cast<JpegError*>(info.err)->jump) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    if constexpr (std::endian::native == std::endian::big) info.out_color_space = JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    decoded.width = static_cast<int>(info.output_width);
    decoded.height = static_cast<int>(info.output_height);
    decoded.pixels.resize(static_cast<size_t>(info.output_width) * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(&decoded.pixels[size_t{info.output_scanline} * info.output_width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    // Warnings of a damaged file would go to standard error; the picture is judged whole or not at all.
    error.manager.output_message = [](j_common_ptr) {};
    DecodedImage decoded;
    const bool isRead = ReadJpeg(info, bytes, decoded);
    jpeg_destroy_decompress(&info);
    if (!isRead) return std::nullopt;
    return decoded;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegSignature)) return DecodeJpeg(bytes);
    return std::nullopt;
}

bool SavePng(const std::filesystem::path& file, int width, int height, int stride,
             std::span<const std::uint32_t> pixels) {
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (const std::uint32_t pixel : pixels.subspan(static_cast<size_t>(y) * stride, width)) {
            rows.insert(rows.end(),
                        {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                         static_cast<unsigned char>(pixel)});
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, file.c_str(), 0, rows.data(), 0, nullptr) != 0;
}

}  // namespace glacet
