/// Pixels in memory, as the compositor wants them: 0xAARRGGBB with premultiplied alpha, top row first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace glacet {

class MappedFile;

using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xff000000;
inline constexpr Pixel kOpaqueWhite = 0xffffffff;

/// The right and bottom edges lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr PixelRect Within(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr bool Contains(const PixelRect& other) const { return Within(other) == other; }
    // The check mistakes the comparison that the compiler writes here for a null pointer.
    friend constexpr auto operator<=>(const PixelRect&,
                                      const PixelRect&) = default;  // NOLINT(modernize-use-nullptr)
};

/// Somebody else's pixels, to be drawn into.
struct Surface {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// From one row to the next, in pixels.
    int stride = 0;

    [[nodiscard]] Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    friend bool operator==(const Surface&, const Surface&) = default;
};

/// Owns its pixels, or is a view of pixels that something else holds, such as a mapped file of ready pixels.
struct Bitmap {
    Bitmap(int columns, int rows, Pixel fill = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// `columns` by `rows` pixels of the file from pixel `at` on, which the caller has seen that it holds.
    /// Of a file that is read rather than mapped, the pixels are in memory only from `ReadPixels` to
    /// `ReleasePages`.
    static Bitmap View(std::shared_ptr<const MappedFile> file, std::size_t at, int columns, int rows);
    /// The same pixels, of which only the part last read by `ReadPart` is in memory, and only that part
    /// may be read: for a large picture of which a frame draws or repaints only some, so that the rest of
    /// it costs no memory.
    static Bitmap Part(std::shared_ptr<const MappedFile> file, std::size_t at, int columns, int rows);

    /// Each takes a PNG or JPEG, and gives nothing for anything else or for a picture of absurd size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    /// The same pixels in a file of no name in `folder`, mapped rather than held, so that they take memory
    /// only while they are read. Nothing if the folder cannot hold one.
    [[nodiscard]] std::optional<Bitmap> Mapped(const std::filesystem::path& folder) const;
    /// `Decode(bytes)->Mapped(folder)`, but decoded a few rows at a time straight into the file where it
    /// can be, so that the whole picture is never in memory. Where the folder cannot hold a file, the
    /// pixels stay in memory.
    static std::optional<Bitmap> DecodeMapped(std::string_view bytes, const std::filesystem::path& folder);
    /// Gives a view's pages back to the system, which reads them again when they are next touched, and
    /// all of a part's memory, and of a view of a file that is read, which `ReadPixels` reads again.
    void ReleasePages() const;
    /// Has a view of a file that is read, not mapped, read its pixels if it has let go of them, or has
    /// never had them; anything else has its pixels already. False if the file no longer holds them, in
    /// which case they are transparent.
    bool ReadPixels() const { return !_isLetGo || ReadView(); }

    [[nodiscard]] bool IsPart() const { return _isPart; }
    /// A view of a whole file as a part of the same file; nothing for anything else.
    [[nodiscard]] std::optional<Bitmap> AsPart() const;
    /// What of a part is in memory; empty for anything else.
    [[nodiscard]] const PixelRect& PartRead() const { return _partRead; }
    /// Has `area` of a part in memory in place of what was. False if the file cannot be read, in which case
    /// what it could not read is transparent.
    bool ReadPart(const PixelRect& area) const;
    /// As an opaque PNG.
    [[nodiscard]] bool Save(const std::filesystem::path& file) const;

    /// That part at half its width and height, rounded up.
    [[nodiscard]] Bitmap Halved(const PixelRect& area) const;

    [[nodiscard]] PixelRect Area() const { return {0, 0, width, height}; }
    [[nodiscard]] const Pixel* Row(int y) const {
        return _viewed ? _viewed + static_cast<std::ptrdiff_t>(y - _firstRow) * _stride
                       : pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    }
    /// Only for a bitmap that owns its pixels.
    [[nodiscard]] Surface AsSurface() { return {pixels.data(), width, height, width}; }

    int width;
    int height;
    /// Empty in a view.
    std::vector<Pixel> pixels;
    bool isOpaque = false;

private:
    bool ReadView() const;

    /// Where a view's row `_firstRow` begins, and the pixels from one row to the next. For a part, only the
    /// columns of `_partRead` of each row are there.
    mutable const Pixel* _viewed = nullptr;
    mutable std::ptrdiff_t _stride = 0;
    mutable int _firstRow = 0;
    std::size_t _viewedAt = 0;
    std::shared_ptr<const MappedFile> _file;
    bool _isPart = false;
    /// For a view of a file that is read, while its pixels are not in memory.
    mutable bool _isLetGo = false;
    mutable PixelRect _partRead;
    mutable std::shared_ptr<Pixel> _partPixels;
};

}  // namespace glacet
