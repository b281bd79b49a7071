#include "platform/render/Bitmap.h"

#include <memory>
#include <span>

#include <sys/mman.h>

#include "platform/render/ImageFile.h"
#include "platform/render/PixelMath.h"
#include "platform/storage/Files.h"
#include "platform/storage/MappedFile.h"

namespace glacet {
namespace {

constexpr std::uint64_t kMaxPixels = 4096 * 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

/// 0 beyond the end.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) return 0;
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint64_t DeclaredPixelsOfJpeg(std::string_view bytes) {
    constexpr std::uint64_t kFill = 0xff;
    constexpr std::uint64_t kBaselineFrame = 0xc0;
    constexpr std::uint64_t kProgressiveFrame = 0xc2;
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    for (std::size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == kFill;) {
        const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return BigEndian(bytes, at + kHeightAt, 2) * BigEndian(bytes, at + kWidthAt, 2);
        }
        at += marker == kFill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// Read from the header, because a tiny file can ask the decoder for gigabytes. 0 for other formats.
std::uint64_t DeclaredPixels(std::string_view bytes) {
    constexpr std::size_t kPngWidthAt = 16;
    constexpr std::size_t kPngHeightAt = 20;
    if (bytes.starts_with(kPngSignature)) {
        return BigEndian(bytes, kPngWidthAt, 4) * BigEndian(bytes, kPngHeightAt, 4);
    }
    return bytes.starts_with(kJpegSignature) ? DeclaredPixelsOfJpeg(bytes) : 0;
}

/// Memory of a mapping of its own, which goes back to the system when it is let go, whatever the heap would
/// have kept. Zeroed: transparent. Null if there is no memory.
std::shared_ptr<Pixel> PixelPages(std::size_t count) {
    const std::size_t length = count * sizeof(Pixel);
    void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    return {static_cast<Pixel*>(pages), [length](Pixel* pixels) { munmap(pixels, length); }};
}

bool IsSizeAllowed(std::string_view bytes) {
    const std::uint64_t declared = DeclaredPixels(bytes);
    return declared != 0 && declared <= kMaxPixels;
}

/// Premultiplies the pixels in place. Whether all are opaque.
bool Premultiply(std::span<Pixel> pixels) {
    bool isOpaque = true;
    for (Pixel& pixel : pixels) {
        if (pixel >= kOpaqueBlack) continue;
        pixel = PremultipliedPixel(pixel);
        isOpaque = false;
    }
    return isOpaque;
}

/// Writes the rows to a file of no name as they are decoded, a few at a time.
class RowsToFile final : public ImageRows {
public:
    explicit RowsToFile(const std::filesystem::path& folder) : file(folder) {}

    bool Begin(int columns, int rows) override {
        width = columns;
        height = rows;
        return file.IsWritable();
    }
    bool Take(std::span<const std::uint32_t> row) override {
        const auto start = static_cast<std::ptrdiff_t>(rowsHeld.size());
        rowsHeld.insert(rowsHeld.end(), row.begin(), row.end());
        isOpaque &= Premultiply(std::span(rowsHeld).subspan(start));
        return rowsHeld.size() < kPixelsAWrite || Flush();
    }
    bool Flush() {
        const bool isWritten = file.Write(std::as_bytes(std::span(rowsHeld)));
        rowsHeld.clear();
        return isWritten;
    }

    /// A quarter of a megabyte.
    static constexpr std::size_t kPixelsAWrite = 1 << 16;
    UnnamedFile file;
    std::vector<Pixel> rowsHeld;
    int width = 0;
    int height = 0;
    bool isOpaque = true;
};

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!IsSizeAllowed(bytes)) return std::nullopt;
    auto decoded = DecodeImage(bytes);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(0, 0);
    bitmap.width = decoded->width;
    bitmap.height = decoded->height;
    bitmap.pixels = std::move(decoded->pixels);
    bitmap.isOpaque = Premultiply(bitmap.pixels);
    return bitmap;
}

// A file that turns out to be damaged is not decoded again; one that cannot be decoded by rows, or whose
// file could not be written, is decoded whole.
std::optional<Bitmap> Bitmap::DecodeMapped(std::string_view bytes, const std::filesystem::path& folder) {
    if (!IsSizeAllowed(bytes)) return std::nullopt;
    RowsToFile rows(folder);
    const RowDecoding decoding = DecodeImageRows(bytes, rows);
    const bool isWritten = rows.file.IsWritable() && rows.Flush();
    if (decoding == RowDecoding::Done && isWritten) {
        if (auto file = rows.file.Map()) {
            Bitmap view = View(std::move(file), 0, rows.width, rows.height);
            view.isOpaque = rows.isOpaque;
            return view;
        }
    }
    if (decoding == RowDecoding::Failed && isWritten) return std::nullopt;
    auto bitmap = Decode(bytes);
    if (!bitmap) return std::nullopt;
    auto mapped = bitmap->Mapped(folder);
    return mapped ? std::move(mapped) : std::move(bitmap);
}

Bitmap Bitmap::View(std::shared_ptr<const MappedFile> file, std::size_t at, int columns, int rows) {
    Bitmap view(0, 0);
    view.width = columns;
    view.height = rows;
    if (file->IsMapped()) view._viewed = reinterpret_cast<const Pixel*>(file->Bytes().data()) + at;
    view._isLetGo = !file->IsMapped();
    view._stride = columns;
    view._viewedAt = at;
    view._file = std::move(file);
    return view;
}

// Transparent where the file cannot be read, so that a frame that paints it reads memory all the same.
bool Bitmap::ReadView() const {
    const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    _partPixels = PixelPages(length);
    if (!_partPixels) return false;
    _viewed = _partPixels.get();
    _isLetGo = false;
    return _file->Copy(_viewedAt * sizeof(Pixel),
                       std::as_writable_bytes(std::span(_partPixels.get(), length)));
}

Bitmap Bitmap::Part(std::shared_ptr<const MappedFile> file, std::size_t at, int columns, int rows) {
    Bitmap part = View(std::move(file), at, columns, rows);
    part._viewed = nullptr;
    part._isLetGo = false;
    part._isPart = true;
    return part;
}

std::optional<Bitmap> Bitmap::AsPart() const {
    const std::size_t length =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
    if (!_file || _isPart || _viewedAt != 0 || _file->Size() != length) {
        return std::nullopt;
    }
    Bitmap part = Part(_file, 0, width, height);
    part.isOpaque = isOpaque;
    return part;
}

// Whole rows of a mapping are drawn from the mapping itself, whose pages the page cache gives at once, and
// the pages of the other rows go back. Of a narrower part, such as the middle of a wide picture on a narrow
// screen, or of a file that is read, only its own columns are copied, so that the rest never takes memory.
bool Bitmap::ReadPart(const PixelRect& area) const {
    if (!_isPart) return true;
    const PixelRect part = area.Within(Area());
    const bool isWholeRows = !part.IsEmpty() && part.left == 0 && part.right == width;
    const auto rowOf = [this](int y) {
        return (_viewedAt + static_cast<std::size_t>(y) * width) * sizeof(Pixel);
    };
    _file->Release(rowOf(0), rowOf(isWholeRows ? part.top : 0) - rowOf(0));
    _file->Release(rowOf(isWholeRows ? part.bottom : 0),
                   rowOf(height) - rowOf(isWholeRows ? part.bottom : 0));
    _viewed = nullptr;
    _partPixels.reset();
    _partRead = part.IsEmpty() ? PixelRect{} : part;
    _stride = width;
    _firstRow = 0;
    if (part.IsEmpty()) return true;
    if (isWholeRows && _file->IsMapped()) {
        _viewed = reinterpret_cast<const Pixel*>(_file->Bytes().data()) + _viewedAt;
        return true;
    }
    const auto columns = static_cast<std::size_t>(part.Width());
    const auto rows = static_cast<std::size_t>(part.Height());
    // Each row is `columns` wide and keeps its columns at their own x, so the memory begins with `part.left`
    // pixels that are never read, and each row's start lies within it.
    const auto left = static_cast<std::size_t>(part.left);
    _partPixels = PixelPages(columns * rows + left);
    if (!_partPixels) {
        _partRead = {};
        return false;
    }
    const std::span<Pixel> memory(_partPixels.get(), columns * rows + left);
    // Whole rows lie one after another in the file, as in memory.
    bool isRead = !isWholeRows || _file->Copy(rowOf(part.top), std::as_writable_bytes(memory));
    for (std::size_t row = 0; row < rows && isRead && !isWholeRows; ++row) {
        isRead = _file->Copy(rowOf(part.top + static_cast<int>(row)) + left * sizeof(Pixel),
                             std::as_writable_bytes(memory.subspan(row * columns + left, columns)));
    }
    _stride = static_cast<std::ptrdiff_t>(columns);
    _firstRow = part.top;
    _viewed = _partPixels.get();
    return isRead;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Mapped(const std::filesystem::path& folder) const {
    const std::size_t length =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
    auto file = MappedFile::Hold(folder, {reinterpret_cast<const std::byte*>(Row(0)), length});
    if (!file) return std::nullopt;
    Bitmap view = View(std::move(file), 0, width, height);
    view.isOpaque = isOpaque;
    return view;
}

void Bitmap::ReleasePages() const {
    if (_isPart) {
        ReadPart({});
        return;
    }
    if (_file && !_file->IsMapped()) {
        _viewed = nullptr;
        _partPixels.reset();
        _isLetGo = true;
        return;
    }
    const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (_file) _file->Release(_viewedAt * sizeof(Pixel), length * sizeof(Pixel));
}

bool Bitmap::Save(const std::filesystem::path& file) const {
    return SavePng(file, width, height, width, std::span(Row(0), static_cast<std::size_t>(width) * height));
}

Bitmap Bitmap::Halved(const PixelRect& area) const {
    constexpr unsigned kHalf = kFullWeight / 2;
    Bitmap half((area.Width() + 1) / 2, (area.Height() + 1) / 2);
    half.isOpaque = isOpaque;
    auto out = half.pixels.begin();
    for (int y = area.top; y < area.bottom; y += 2) {
        const Pixel* upper = Row(y);
        const Pixel* lower = Row(std::min(y + 1, area.bottom - 1));
        for (int x = area.left; x < area.right; x += 2) {
            const int next = std::min(x + 1, area.right - 1);
            *out++ = Mixed(Mixed(upper[x], upper[next], kHalf), Mixed(lower[x], lower[next], kHalf), kHalf);
        }
    }
    return half;
}

}  // namespace glacet
