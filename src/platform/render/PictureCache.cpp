#include "platform/render/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/PreparedPictures.h"
#include "platform/storage/Files.h"
#include "platform/storage/MappedFile.h"

namespace glacet {
namespace {

/// Decoded sheets are pictures, such as the title, the lobby's map or a board's background, each about a
/// screen's worth.
constexpr std::size_t kSheetBudget = 6 << 20;
/// A dozen pictures, which are read back rather than decoded again when the player returns to them.
constexpr std::size_t kMovedBudget = 48 << 20;
constexpr std::int64_t kFramesKept = 60;
/// A picture of its own larger than this, such as the title's, is read in parts; smaller ones are mapped.
constexpr std::size_t kSmallestPart = 1 << 20;

/// How far a rendered text may be stretched while it moves, and once it rests.
constexpr float kMinMovingStretch = 0.6f;
constexpr float kMaxMovingStretch = 1.4f;
constexpr float kRestingTolerance = 0.0005f;

std::int64_t AreaOf(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : std::int64_t{rect.Width()} * rect.Height();
}

PixelRect Union(const PixelRect& one, const PixelRect& other) {
    if (one.IsEmpty()) return other;
    if (other.IsEmpty()) return one;
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// The source pixels, from `start` to `end`, that the surface's pixels from `first` to `last` sample along
/// one axis of an upright picture, with a couple to spare each way for the filter's neighbours and for
/// rounding. All of them where the ends of a nine-slice keep their size.
std::pair<int, int> SourceSpan(const Stretch& stretch, float origin, float direction, int first, int last,
                               int start, int end) {
    constexpr int kSpare = 2;
    if (stretch.head + stretch.tail > 0 || !(stretch.length > 0)) return {start, end};
    const float rate = static_cast<float>(end - start) / stretch.length;
    const float one = (static_cast<float>(first) - origin) * direction * rate;
    const float other = (static_cast<float>(last) - origin) * direction * rate;
    const float low = std::floor(std::min(one, other)) - kSpare;
    const float high = std::ceil(std::max(one, other)) + kSpare;
    const auto within = [&](float place) {
        return static_cast<int>(std::clamp(place + static_cast<float>(start), static_cast<float>(start),
                                           static_cast<float>(end)));
    };
    return {within(low), within(high)};
}

/// What painting `area` of the surface reads of the command's picture.
PixelRect SourceRead(const DrawCommand& command, const PixelRect& area) {
    const PixelRect& source = command.source;
    if (!command.IsUpright()) return source;
    const Affine& place = command.toSurface;
    const auto [left, right] = SourceSpan(command.across, place.origin.x, place.xAxis.x, area.left,
                                          area.right, source.left, source.right);
    const auto [top, bottom] = SourceSpan(command.down, place.origin.y, place.yAxis.y, area.top, area.bottom,
                                          source.top, source.bottom);
    return {left, top, right, bottom};
}

/// A large picture that lies whole in a file is drawn as a part of it (`Bitmap::Part`).
PictureCache::BitmapRef AsPart(PictureCache::BitmapRef bitmap) {
    const auto bytes = static_cast<std::size_t>(AreaOf(bitmap->Area())) * sizeof(Pixel);
    if (bytes < kSmallestPart) return bitmap;
    auto part = bitmap->AsPart();
    return part ? std::make_shared<const Bitmap>(std::move(*part)) : bitmap;
}

}  // namespace

PictureCache::Pixels PictureCache::PixelsOf(const Sprite& sprite) {
    if (sprite.ready) {
        std::shared_ptr<const MappedFile>& file = MappedPage(sprite.ready);
        if (file && file->HasFailed()) {
            LogError("Sprites {}: its ready pixels can no longer be read; its sheet is decoded instead",
                     sprite.ready->file);
            file = nullptr;
        }
        if (file) {
            const int padding = sprite.ready->padding;
            const PixelRect area{padding, padding, padding + sprite.area.Width(),
                                 padding + sprite.area.Height()};
            const auto length = static_cast<std::size_t>(AreaOf(area));
            const bool isPart = padding == 0 && sprite.ready->length == sprite.readyAt + length &&
                                length * sizeof(Pixel) >= kSmallestPart;
            if (auto view = View(file, sprite.readyAt, area.right + padding, area.bottom + padding, isPart)) {
                return {std::move(view), area};
            }
        }
    }
    return {Sheet(sprite.sheet), sprite.area};
}

// A file of another build, or one written over in place, may have the right size and yet not be the file
// that the index describes.
std::shared_ptr<const MappedFile>& PictureCache::Mapped(const ReadyPixels& ready) {
    const auto [entry, isNew] = _mapped.try_emplace(ready.file);
    if (isNew) {
        auto file = MappedFile::Open(ready.file, ready.length * sizeof(Pixel));
        ReadyPixelsHeader header{};
        if (!file) {
            LogError("Sprites {}: cannot be read; its sheet is decoded instead", ready.file);
        } else if (!file->Copy(0, std::as_writable_bytes(std::span(&header, 1))) || header != ready.header) {
            LogError("Sprites {}: its ready pixels are not of this build; its sheet is decoded instead",
                     ready.file);
        } else {
            entry->second = std::move(file);
        }
    }
    return entry->second;
}

std::shared_ptr<const MappedFile>& PictureCache::MappedPage(const std::shared_ptr<const ReadyPixels>& ready) {
    // Sprites drawn one after the other mostly share a page.
    if (_lastPage && _lastPage->ready == ready) return *_lastPage->mapped;
    PageEntry& page = _pages[ready.get()];
    if (!page.ready) page = {ready, &Mapped(*ready)};
    _lastPage = &page;
    return *page.mapped;
}

PictureCache::BitmapRef PictureCache::View(const std::shared_ptr<const MappedFile>& file, std::size_t at,
                                           int width, int height, bool isPart) {
    const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || (at + length) * sizeof(Pixel) > file->Size()) return nullptr;
    const auto [entry, isNew] = _views.try_emplace({file.get(), at});
    ViewEntry& view = entry->second;
    view.lastUse = _frame;
    if (isNew) {
        view.bitmap = std::make_shared<const Bitmap>(isPart ? Bitmap::Part(file, at, width, height)
                                                            : Bitmap::View(file, at, width, height));
        if (!view.bitmap->ReadPixels()) {
            _views.erase(entry);
            return nullptr;
        }
    }
    return view.bitmap;
}

// A part that has to be read again for more frame after frame, as a picture that scrolls or a popup that
// swells over it does, is read as far as it is shown until it comes to rest, so that it is not read again
// for every frame.
void PictureCache::ReadShown(const DrawList& commands, std::span<const PixelRect> regions) {
    for (const DrawCommand& command : commands) {
        if (!command.bitmap) continue;
        // A view that was let go of at a change of scene is read again. One that cannot be is transparent,
        // and its file gives way to its sheet from the next frame on.
        if (!command.bitmap->IsPart()) {
            command.bitmap->ReadPixels();
            continue;
        }
        PartEntry& part = _parts[command.bitmap.get()];
        if (part.bitmap.expired()) part = {.bitmap = command.bitmap, .lastRead = _frame};
        part.shown = Union(part.shown, SourceRead(command, command.bounds));
        for (const PixelRect& region : regions) {
            const PixelRect area = command.bounds.Within(region);
            if (!area.IsEmpty()) part.need = Union(part.need, SourceRead(command, area));
        }
    }
    std::erase_if(_parts, [](const auto& item) { return item.second.bitmap.expired(); });
    for (auto& [bitmap, part] : _parts) {
        PixelRect need = std::exchange(part.need, {});
        const PixelRect shown = std::exchange(part.shown, {});
        // Where the picture is shown as wide as it is, whole rows cost no copy.
        if (!need.IsEmpty() && shown.left == 0 && shown.right == bitmap->width)
            need = {0, need.top, shown.right, need.bottom};
        const PixelRect& held = bitmap->PartRead();
        if (need.IsEmpty()) {
            if (_frame - part.lastRead > kFramesKept && !held.IsEmpty()) bitmap->ReleasePages();
            continue;
        }
        part.lastRead = _frame;
        const bool isHeld = held.Contains(need);
        if (isHeld && AreaOf(held) <= 2 * AreaOf(need)) continue;
        const bool isMoving = !isHeld && part.lastReadAgain == _frame - 1;
        if (!isHeld) part.lastReadAgain = _frame;
        if (!bitmap->ReadPart(isMoving ? shown : need)) LogError("A picture cannot be read back");
    }
}

PictureCache::BitmapRef PictureCache::Sheet(const std::string& file) {
    const auto [entry, isNew] = _sheets.try_emplace(file);
    entry->second.lastUse = _frame;
    if (isNew) {
        ReleasePagesNotDrawnYet();
        std::optional<Bitmap> bitmap;
        if (const auto decoding = _decoding.find(file); decoding != _decoding.end()) {
            bitmap = decoding->second.get();
            _decoding.erase(decoding);
            entry->second.isKept = true;
        } else if (BitmapRef prepared = PreparedPicture(file)) {
            entry->second.bitmap = AsPart(std::move(prepared));
        } else {
            bitmap = Bitmap::Load(file);
        }
        if (bitmap) entry->second.bitmap = std::make_shared<const Bitmap>(std::move(*bitmap));
        if (entry->second.bitmap) {
            NoteSheet(file, entry->second.bitmap);
        } else {
            LogError("Sprites {}: cannot be read", file);
        }
    }
    return entry->second.bitmap;
}

void PictureCache::Prefetch(const std::vector<AtlasPage>& pages) {
    for (const auto& [file, ready] : pages) {
        if (ready) {
            if (const auto& mapped = Mapped(*ready)) {
                mapped->ReadAhead();
                continue;
            }
        }
        if (_sheets.contains(file) || _decoding.contains(file)) continue;
        _decoding.emplace(file, std::async(std::launch::async, [file] { return Bitmap::Load(file); }));
    }
}

// A part, or a whole picture in a file, is read whole to be halved and let go of at once: the halved copy
// is what is drawn.
PictureCache::BitmapRef PictureCache::Halved(const BitmapRef& bitmap, const PixelRect& area) {
    HalvedEntry& entry = _halves[{bitmap.get(), area}];
    if (entry.original.expired()) {
        if (bitmap->IsPart() ? !bitmap->ReadPart(area) : !bitmap->ReadPixels())
            LogError("A picture's ready pixels cannot be read");
        entry = {bitmap, std::make_shared<const Bitmap>(bitmap->Halved(area))};
        if (bitmap->IsPart() || area == bitmap->Area()) bitmap->ReleasePages();
    }
    entry.lastUse = _frame;
    return entry.bitmap;
}

const TextPicture& PictureCache::Lettering(const void* author, const TextBlock& block, float scale) {
    TextEntry& entry = _texts[author];
    const bool isSame = entry.text == block.text && entry.style == block.style &&
                        entry.color == block.color && entry.box == block.box;
    const float stretch = isSame && entry.renderedScale > 0 ? scale / entry.renderedScale : 0;
    const bool looksRight = scale == entry.lastScale
                                ? std::abs(stretch - 1) < kRestingTolerance
                                : stretch > kMinMovingStretch && stretch < kMaxMovingStretch;
    if (!looksRight) {
        entry = {std::string(block.text),  block.style, block.color, block.box,
                 RenderText(block, scale), scale};
    }
    entry.lastScale = scale;
    entry.lastUse = _frame;
    return entry.picture;
}

void PictureCache::EndFrame() {
    const auto isStale = [this](const auto& item) { return _frame - item.second.lastUse > kFramesKept; };
    std::erase_if(_texts, isStale);
    std::erase_if(_halves, [&](const auto& item) { return isStale(item) || item.second.original.expired(); });
    TrimSheets();
    ReleaseViews();
    ++_frame;
}

// A view that is still in the last frame's draw list stays readable: its pages are read again if touched.
void PictureCache::ReleaseViews() {
    std::erase_if(_views, [this](const auto& item) {
        if (_frame - item.second.lastUse <= kFramesKept) return false;
        item.second.bitmap->ReleasePages();
        return true;
    });
}

// A sheet is mostly first drawn in the first frame of a new scene, decoded then or prepared ahead. The last
// scene's mapped pictures and sheets give their pages back first, so that the two scenes' are not held at
// once; any that this frame still draws are read again, which takes a fraction of a millisecond, and keep
// their views, so nothing is repainted for it.
void PictureCache::ReleasePagesNotDrawnYet() {
    for (const auto& item : _views) {
        if (item.second.lastUse < _frame) item.second.bitmap->ReleasePages();
    }
    for (const auto& [file, sheet] : _sheets) {
        if (sheet.bitmap && sheet.lastUse < _frame) sheet.bitmap->ReleasePages();
    }
}

// One sheet a frame is soon enough. Those that are kept count against the budget all the same. A sheet
// that no longer fits is moved to a file of no name, which the system can write out and read back far
// faster than it could be decoded again; those files have a budget of their own.
void PictureCache::TrimSheets() {
    std::size_t held = 0;
    std::size_t moved = 0;
    auto oldestHeld = _sheets.end();
    auto oldestMoved = _sheets.end();
    for (auto sheet = _sheets.begin(); sheet != _sheets.end(); ++sheet) {
        const BitmapRef& bitmap = sheet->second.bitmap;
        if (!bitmap) continue;
        const bool isMoved = bitmap->pixels.empty();
        const std::int64_t unused = _frame - sheet->second.lastUse;
        if (isMoved && unused == kFramesKept + 1) bitmap->ReleasePages();
        (isMoved ? moved : held) += static_cast<std::size_t>(bitmap->width) * bitmap->height * sizeof(Pixel);
        auto& oldest = isMoved ? oldestMoved : oldestHeld;
        if (sheet->second.isKept || unused <= kFramesKept) continue;
        if (oldest == _sheets.end() || sheet->second.lastUse < oldest->second.lastUse) oldest = sheet;
    }
    if (held > kSheetBudget && oldestHeld != _sheets.end()) {
        if (auto copy = oldestHeld->second.bitmap->Mapped(Files::DataDir())) {
            oldestHeld->second.bitmap = AsPart(std::make_shared<const Bitmap>(std::move(*copy)));
        } else {
            _sheets.erase(oldestHeld);
        }
    } else if (moved > kMovedBudget && oldestMoved != _sheets.end()) {
        _sheets.erase(oldestMoved);
    }
}

}  // namespace glacet
