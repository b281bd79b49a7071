/// The pixels that a renderer has made and may need again: decoded sheets, reduced copies of sprites, and
/// rendered texts. Sheets stay while they fit a budget, but for those decoded ahead, which stay for good; the
/// others go soon after they were last drawn.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/TextRaster.h"

namespace glacet {

class PictureCache {
public:
    using BitmapRef = std::shared_ptr<const Bitmap>;

    /// Null for a file that cannot be read, which is logged once.
    BitmapRef Sheet(const std::string& file);
    /// Starts decoding these sheets, each on a thread of its own, so that the frame that first draws from one
    /// need not.
    void Prefetch(const std::vector<std::string>& files);
    BitmapRef Halved(const BitmapRef& bitmap, const PixelRect& area);
    /// The text that `author` shows. While its scale keeps changing, the last picture is reused as far as it
    /// still looks right; once the scale rests, it is rendered to the pixel.
    const TextPicture& Lettering(const void* author, const TextBlock& block, float scale);

    void EndFrame();

private:
    struct SheetEntry {
        BitmapRef bitmap;
        std::int64_t lastUse = 0;
        bool isKept = false;
    };

    struct HalvedEntry {
        std::weak_ptr<const Bitmap> original;
        BitmapRef bitmap;
        std::int64_t lastUse = 0;
    };

    struct TextEntry {
        std::string text;
        TextStyle style;
        Color color;
        Rect box;
        TextPicture picture;
        float renderedScale = 0;
        float lastScale = 0;
        std::int64_t lastUse = 0;
    };

    void TrimSheets();

    std::unordered_map<std::string, SheetEntry> _sheets;
    std::unordered_map<std::string, std::future<std::optional<Bitmap>>> _decoding;
    std::map<std::pair<const Bitmap*, PixelRect>, HalvedEntry> _halves;
    std::unordered_map<const void*, TextEntry> _texts;
    std::int64_t _frame = 0;
};

}  // namespace glacet
