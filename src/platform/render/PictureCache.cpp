#include "platform/render/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/PreparedPictures.h"

namespace glacet {
namespace {

constexpr std::size_t kSheetBudget = 24 << 20;
constexpr std::int64_t kFramesKept = 60;

/// How far a rendered text may be stretched while it moves, and once it rests.
constexpr float kMinMovingStretch = 0.6f;
constexpr float kMaxMovingStretch = 1.4f;
constexpr float kRestingTolerance = 0.0005f;

}  // namespace

PictureCache::BitmapRef PictureCache::Sheet(const std::string& file) {
    const auto [entry, isNew] = _sheets.try_emplace(file);
    entry->second.lastUse = _frame;
    if (isNew) {
        std::optional<Bitmap> bitmap;
        if (const auto decoding = _decoding.find(file); decoding != _decoding.end()) {
            bitmap = decoding->second.get();
            _decoding.erase(decoding);
            entry->second.isKept = true;
        } else if (BitmapRef prepared = PreparedPicture(file)) {
            entry->second.bitmap = std::move(prepared);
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

void PictureCache::Prefetch(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (_sheets.contains(file) || _decoding.contains(file)) continue;
        _decoding.emplace(file, std::async(std::launch::async, [file] { return Bitmap::Load(file); }));
    }
}

PictureCache::BitmapRef PictureCache::Halved(const BitmapRef& bitmap, const PixelRect& area) {
    HalvedEntry& entry = _halves[{bitmap.get(), area}];
    if (entry.original.expired()) entry = {bitmap, std::make_shared<const Bitmap>(bitmap->Halved(area))};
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
    ++_frame;
}

// One sheet a frame is soon enough. Those that are kept count against the budget all the same.
void PictureCache::TrimSheets() {
    std::size_t bytes = 0;
    auto oldest = _sheets.end();
    for (auto sheet = _sheets.begin(); sheet != _sheets.end(); ++sheet) {
        if (!sheet->second.bitmap) continue;
        bytes += sheet->second.bitmap->pixels.size() * sizeof(Pixel);
        if (sheet->second.isKept) continue;
        if (oldest == _sheets.end() || sheet->second.lastUse < oldest->second.lastUse) oldest = sheet;
    }
    if (bytes > kSheetBudget && oldest != _sheets.end() && _frame - oldest->second.lastUse > kFramesKept) {
        _sheets.erase(oldest);
    }
}

}  // namespace glacet
