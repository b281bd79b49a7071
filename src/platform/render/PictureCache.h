/// The pixels that a renderer has made or found and may need again: the sprites of ready pixels,
/// decoded sheets, reduced copies of sprites, and rendered texts. Decoded sheets stay in memory while they
/// fit a budget, but for those decoded ahead, which stay for good; the others move to files of no name soon
/// after they were last drawn, to be read back if they are drawn again. The pixels of a sprite that is no
/// longer drawn are let go of too, so only what is on the screen costs memory.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRaster.h"

namespace glacet {

class MappedFile;

class PictureCache {
public:
    using BitmapRef = std::shared_ptr<const Bitmap>;

    struct Pixels {
        BitmapRef bitmap;
        PixelRect area;
    };

    /// What a sprite of a sheet is drawn from, and where in it: its ready pixels, or else its decoded sheet.
    /// A null bitmap if neither can be read. A large picture with ready pixels of its own, or a sheet kept
    /// in a file, is a part (`Bitmap::Part`), which `ReadShown` fills before it is painted.
    Pixels PixelsOf(const Sprite& sprite);
    /// Has in memory what painting `regions` with `commands` reads of each part, and lets go of what no
    /// frame has needed for a while. A part holds no more than about twice what it last needed, so that
    /// while a small light pulses over a large picture, only the light's share of it stays.
    void ReadShown(const DrawList& commands, std::span<const PixelRect> regions);
    /// Null for a file that cannot be read, which is logged once.
    BitmapRef Sheet(const std::string& file);
    /// Has these pages read from the disk in the background, or, where they have no ready pixels, starts
    /// decoding them, each on a thread of its own, so that the frame that first draws from one need not.
    void Prefetch(const std::vector<AtlasPage>& pages);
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

    struct ViewEntry {
        BitmapRef bitmap;
        std::int64_t lastUse = 0;
    };

    struct PartEntry {
        std::weak_ptr<const Bitmap> bitmap;
        /// The last frame that painted from it, and the last that had to read it again.
        std::int64_t lastRead = 0;
        std::int64_t lastReadAgain = -2;
        /// What this frame paints from it, and what it shows of it.
        PixelRect need;
        PixelRect shown;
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

    struct PageEntry {
        /// Held, so that no other page has its address while it is kept.
        std::shared_ptr<const ReadyPixels> ready;
        /// In `_mapped`, which never lets go of one.
        std::shared_ptr<const MappedFile>* mapped = nullptr;
    };

    /// By file and first pixel. A view holds its file, so no other file has its address while it is kept.
    using ViewMap = std::map<std::pair<const MappedFile*, std::size_t>, ViewEntry>;

    /// Null for a file that cannot be read or is not the one that the index describes, which is logged
    /// once. Set to null once the file can no longer be read.
    std::shared_ptr<const MappedFile>& Mapped(const ReadyPixels& ready);
    /// The same for a page that sprites share, looked up by its address rather than by its file's name,
    /// which would be hashed whole for every sprite drawn.
    std::shared_ptr<const MappedFile>& MappedPage(const std::shared_ptr<const ReadyPixels>& ready);
    BitmapRef View(const std::shared_ptr<const MappedFile>& file, std::size_t at, int width, int height,
                   bool isPart);
    void TrimSheets();
    void ReleaseViews();
    void ReleasePagesNotDrawnYet();

    std::unordered_map<std::string, std::shared_ptr<const MappedFile>> _mapped;
    std::unordered_map<const ReadyPixels*, PageEntry> _pages;
    /// In `_pages`, which never lets go of one either.
    const PageEntry* _lastPage = nullptr;
    ViewMap _views;
    std::unordered_map<std::string, SheetEntry> _sheets;
    std::unordered_map<std::string, std::future<std::optional<Bitmap>>> _decoding;
    std::map<std::pair<const Bitmap*, PixelRect>, HalvedEntry> _halves;
    std::unordered_map<const Bitmap*, PartEntry> _parts;
    std::unordered_map<const void*, TextEntry> _texts;
    std::int64_t _frame = 0;
};

}  // namespace glacet
