#include "platform/render/ImageFile.h"

#include <bit>
#include <csetjmp>
#include <cstring>

#include <jerror.h>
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

/// Gathers the rows of a whole picture.
class WholeImage final : public ImageRows {
public:
    bool Begin(int width, int height) override {
        image.width = width;
        image.height = height;
        image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return true;
    }
    bool Take(std::span<const std::uint32_t> row) override {
        image.pixels.insert(image.pixels.end(), row.begin(), row.end());
        return true;
    }

    DecodedImage image;
};

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep into, std::size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.at) png_error(png, "the file ends early");
    std::memcpy(into, source.bytes.data() + source.at, length);
    source.at += length;
}

/// Those that the whole decoder would change beyond putting their channels in order are read whole.
bool IsReadByRows(png_structp png, png_infop info) {
    constexpr auto kColourRules =
        PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sRGB;
    const int type = png_get_color_type(png, info);
    return png_get_bit_depth(png, info) == 8 &&
           (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           png_get_valid(png, info, kColourRules) == 0;
}

/// libpng reports an error by jumping out, so nothing here may need destroying: `row` is the caller's.
RowDecoding ReadPngRows(png_structp png, png_infop info, PngSource& source, std::vector<std::uint32_t>& row,
                        ImageRows& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return RowDecoding::Failed;
    png_set_read_fn(png, &source, ReadPngBytes);
    png_read_info(png, info);
    if (!IsReadByRows(png, info)) return RowDecoding::NotByRows;
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_BEFORE);
    }
    png_read_update_info(png, info);
    const auto width = png_get_image_width(png, info);
    const auto height = png_get_image_height(png, info);
    if (!rows.Begin(static_cast<int>(width), static_cast<int>(height))) return RowDecoding::Failed;
    row.resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        if (!rows.Take(row)) return RowDecoding::Failed;
    }
    return RowDecoding::Done;
}

RowDecoding DecodePngRows(std::string_view bytes, ImageRows& rows) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{bytes};
    std::vector<std::uint32_t> row;
    const RowDecoding result = info ? ReadPngRows(png, info, source, row, rows) : RowDecoding::Failed;
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

/// A file that ends early, as a download cut short does, is only warned of: the decoder fills the rest of
/// the picture with grey. That is a damaged picture, not to be shown or kept. Other warnings, of a stray
/// byte or marker, leave the picture whole.
void WarnOfJpeg(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) LeaveJpeg(info);
}

/// libjpeg reports an error by jumping out, so nothing here may need destroying: `row` is the caller's.
bool ReadJpeg(jpeg_decompress_struct& info, std::string_view bytes, std::vector<std::uint32_t>& row,
              ImageRows& rows) {
    if (setjmp(reinterpret_cast<JpegError*>(info.err)->jump) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    if constexpr (std::endian::native == std::endian::big) info.out_color_space = JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    if (!rows.Begin(static_cast<int>(info.output_width), static_cast<int>(info.output_height))) return false;
    row.resize(info.output_width);
    while (info.output_scanline < info.output_height) {
        auto* samples = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_read_scanlines(&info, &samples, 1);
        if (!rows.Take(row)) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool DecodeJpeg(std::string_view bytes, ImageRows& rows) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    // Nothing goes to standard error: the picture is judged whole or not at all.
    error.manager.emit_message = WarnOfJpeg;
    std::vector<std::uint32_t> row;
    const bool isRead = ReadJpeg(info, bytes, row, rows);
    jpeg_destroy_decompress(&info);
    return isRead;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return DecodePng(bytes);
    WholeImage whole;
    if (bytes.starts_with(kJpegSignature) && DecodeJpeg(bytes, whole)) return std::move(whole.image);
    return std::nullopt;
}

RowDecoding DecodeImageRows(std::string_view bytes, ImageRows& rows) {
    if (bytes.starts_with(kPngSignature)) return DecodePngRows(bytes, rows);
    if (bytes.starts_with(kJpegSignature))
        return DecodeJpeg(bytes, rows) ? RowDecoding::Done : RowDecoding::Failed;
    return RowDecoding::Failed;
}

bool SavePng(const std::filesystem::path& file, int width, int height, int stride,
             std::span<const std::uint32_t> pixels, bool keepsAlpha) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    if (keepsAlpha) {
        image.format = kPngArgb;
        return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), stride * 4, nullptr) != 0;
    }
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (const std::uint32_t pixel : pixels.subspan(static_cast<size_t>(y) * stride, width)) {
            rows.insert(rows.end(),
                        {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                         static_cast<unsigned char>(pixel)});
        }
    }
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, file.c_str(), 0, rows.data(), 0, nullptr) != 0;
}

}  // namespace glacet
