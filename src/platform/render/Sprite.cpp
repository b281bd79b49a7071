/*
 * Finds sprites by name in an XML index that is parsed once and shared, while each runtime keeps
 * its own pointer to it. Reading the index works out where each sprite's block starts among its
 * sheet's ready pixels; the sprite itself is made when its name is first asked for, and later
 * calls get the same one. Nothing here reads pixels: a sprite only says where they are and what
 * header their file must begin with.
 */
#include "platform/render/Sprite.h"

#include <array>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include <pugixml.hpp>

#include "platform/core/FileCache.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

/// Those that are missing are 0.
std::array<float, 4> NumbersOf(pugi::xml_attribute attribute) {
    std::array<float, 4> numbers{};
    const std::vector<std::string> words = SplitWords(attribute.value());
    // Words after the fourth are ignored, and one that is no number counts as 0.
    for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i) {
        numbers[i] = ParseFloat(words[i]).value_or(0);
    }
    return numbers;
}

/// Nothing unless the whole text is a hexadecimal number.
std::optional<std::uint64_t> ParseHex(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` takes no "0x" and stops at the first character that is no digit: "1f" gives 31,
    // while "1fg" stops before its end and is refused, as is a number too long for 64 bits.
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Atlas pages are smaller by far.
constexpr int kLongestSide = 1 << 14;

// The attribute holds a corner and a size, the result holds edges: "10 20 30 40" becomes left 10,
// top 20, right 40, bottom 60.
PixelRect AreaOf(pugi::xml_node sprite) {
    const auto [x, y, width, height] = NumbersOf(sprite.attribute("rect"));
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
            static_cast<int>(y + height)};
}

// The margin counts on both sides: an area of 30 by 40 with a padding of 2 takes 34 * 44 = 1496
// pixels. The sides are widened before they are multiplied, so the product is not limited to an
// int.
std::size_t BlockLength(const PixelRect& area, int padding) {
    return static_cast<std::size_t>(area.Width() + 2 * padding) *
           static_cast<std::size_t>(area.Height() + 2 * padding);
}

/// The index of the sheets, which every runtime of the process shares. An entry becomes a sprite when it is
/// first asked for.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& file) : _folder(file.parent_path()) {
        const pugi::xml_parse_result result = _index.load_file(file.c_str());
        // A file that cannot be opened leaves the document empty, and the loop below then adds no
        // entry.
        _isRead = static_cast<bool>(result);
        if (!result) LogError("Sprites {}: {}", file.string(), result.description());
        for (const pugi::xml_node sheet : _index.document_element().children("Sheet")) {
            const auto ready = ReadyPixelsOf(sheet);
            // Blocks follow each other in the order of the index, the first right after the
            // header's 8 pixels. If that one takes 1496, the second starts at 1504. This has to
            // add up as the length in `ReadyPixelsOf` does.
            for (std::size_t at = kReadyPixelsHeaderPixels;
                 const pugi::xml_node node : sheet.children("Sprite")) {
                // Where a name occurs twice, the later sprite replaces the earlier.
                _entries[node.attribute("name").value()] = {node, ready, at};
                if (ready) at += BlockLength(AreaOf(node), ready->padding);
            }
        }
    }

    [[nodiscard]] std::vector<AtlasPage> Pages() const {
        std::vector<AtlasPage> pages;
        for (const pugi::xml_node sheet : _index.document_element().children("Sheet")) {
            const auto sprites = sheet.children("Sprite");
            if (std::next(sprites.begin()) != sprites.end()) {
                // This makes a description of its own, equal to the one that the sheet's sprites
                // share but not the same object.
                pages.push_back({PathOf(sheet).string(), ReadyPixelsOf(sheet)});
            }
        }
        return pages;
    }

    [[nodiscard]] bool IsRead() const { return _isRead; }

    /// Safe on any thread.
    SpriteRef Find(std::string_view name) const {
        // Covers the making of the sprite as well as the search, so that two threads asking for
        // one name at once get one sprite.
        const std::scoped_lock lock(_mutex);
        const auto found = _entries.find(name);
        if (found == _entries.end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.sprite) entry.sprite = Read(entry);
        return entry.sprite;
    }

private:
    struct Entry {
        pugi::xml_node node;
        std::shared_ptr<const ReadyPixels> ready;
        std::size_t readyAt = 0;
        SpriteRef sprite;
    };

    // Called with the lock held, once for each entry, as `Find` keeps the result.
    [[nodiscard]] SpriteRef Read(const Entry& entry) const {
        const pugi::xml_node node = entry.node;
        const auto size = NumbersOf(node.attribute("size"));
        const auto border = NumbersOf(node.attribute("border"));
        return std::make_shared<const Sprite>(Sprite{.name = node.attribute("name").value(),
                                                     .size = {size[0], size[1]},
                                                     .border = {border[0], border[1], border[2], border[3]},
                                                     .sheet = PathOf(node.parent()),
                                                     .area = AreaOf(node),
                                                     .ready = entry.ready,
                                                     .readyAt = entry.readyAt});
    }

    /// Null where the sheet has none, or where its sprites do not all fit a page.
    [[nodiscard]] std::shared_ptr<const ReadyPixels> ReadyPixelsOf(pugi::xml_node sheet) const {
        const std::string_view file = sheet.attribute("pixels").value();
        // A sheet without the attribute gets -1 and is refused, whereas a padding of 0 is valid.
        const int padding = sheet.attribute("padding").as_int(-1);
        const auto stamp = ParseHex(sheet.attribute("stamp").value());
        if (file.empty() || !Files::IsPlainName(file) || padding < 0 || padding > kLongestSide || !stamp)
            return nullptr;
        std::size_t length = 0;
        ReadyPixelsHash layout;
        layout.Add(padding);
        for (const pugi::xml_node node : sheet.children("Sprite")) {
            const PixelRect area = AreaOf(node);
            // One bad rectangle refuses the whole sheet, since the place of each later block
            // depends on the lengths before it. With the limit on the padding, no side of a block
            // exceeds three times `kLongestSide`.
            if (area.IsEmpty() || std::max(area.Width(), area.Height()) > kLongestSide) return nullptr;
            length += BlockLength(area, padding);
            layout.AddSprite(area.left, area.top, area.Width(), area.Height());
        }
        // The header counts the sprites' pixels alone; the length beside it in `ReadyPixels`
        // counts the header too.
        const ReadyPixelsHeader header{.stamp = *stamp, .layout = layout.Value(), .pixels = length};
        return std::make_shared<const ReadyPixels>(
            ReadyPixels{(_folder / file).string(), kReadyPixelsHeaderPixels + length, padding, header});
    }

    [[nodiscard]] std::filesystem::path PathOf(pugi::xml_node sheet) const {
        return _folder / sheet.attribute("file").value();
    }

    std::filesystem::path _folder;
    // The keys of `_entries` and the nodes in them point into this document, so it must stay
    // unchanged and live as long as they are used.
    pugi::xml_document _index;
    bool _isRead = false;
    mutable std::mutex _mutex;
    mutable std::map<std::string_view, Entry> _entries;
};

/// The one for the runtime's assets, looked up once in each runtime.
RuntimeLocal<std::shared_ptr<const Catalogue>> catalogue;

// The reference stays good while this runtime's pointer holds the catalogue.
const Catalogue& CurrentCatalogue() {
    static FileCache<Catalogue> shared;
    std::shared_ptr<const Catalogue>& current = *catalogue;
    if (!current) {
        const auto file = SpriteIndexFile();
        current = shared.Get(file, [&](std::shared_ptr<const Catalogue>& read) {
            read = std::make_shared<const Catalogue>(file);
            return read->IsRead();
        });
    }
    return *current;
}

}  // namespace

SpriteRef FindSprite(std::string_view name) {
    return CurrentCatalogue().Find(name);
}

SpriteRef RequireSprite(std::string_view name) {
    SpriteRef sprite = FindSprite(name);
    if (!sprite) LogError("Sprite \"{}\" is missing", name);
    return sprite;
}

SpriteRef ReadSprite(const Properties& properties, std::string_view key) {
    const std::string name = properties.String(key);
    if (name.empty()) return nullptr;
    SpriteRef sprite = FindSprite(name);
    // An attribute left out is no mistake, but a name that the index lacks is reported against the
    // template.
    if (!sprite) properties.ReportMistake(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

std::filesystem::path SpriteIndexFile() {
    return Runtime::Current().Options().assetsDir / "art" / "sprites.xml";
}

std::vector<AtlasPage> AtlasPages() {
    return CurrentCatalogue().Pages();
}

SpriteRef SpriteOfTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    // The size has to be read before the texture is moved into the sprite.
    const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<const Sprite>(Sprite{.size = size, .texture = std::move(texture)});
}

}  // namespace glacet
