#include "platform/render/Sprite.h"

#include <array>
#include <map>
#include <mutex>

#include <pugixml.hpp>

#include "platform/core/FileCache.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

/// Those that are missing are 0.
std::array<float, 4> NumbersOf(pugi::xml_attribute attribute) {
    std::array<float, 4> numbers{};
    const std::vector<std::string> words = SplitWords(attribute.value());
    for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i) {
        numbers[i] = ParseFloat(words[i]).value_or(0);
    }
    return numbers;
}

/// The index of the sheets, which every runtime of the process shares. An entry becomes a sprite when it is
/// first asked for.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& file) : _folder(file.parent_path()) {
        const pugi::xml_parse_result result = _index.load_file(file.c_str());
        _isRead = static_cast<bool>(result);
        if (!result) LogError("Sprites {}: {}", file.string(), result.description());
        for (const pugi::xml_node sheet : _index.document_element().children("Sheet")) {
            for (const pugi::xml_node node : sheet.children("Sprite")) {
                _entries[node.attribute("name").value()].node = node;
            }
        }
    }

    [[nodiscard]] std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const pugi::xml_node sheet : _index.document_element().children("Sheet")) {
            const auto sprites = sheet.children("Sprite");
            if (std::next(sprites.begin()) != sprites.end()) pages.push_back(PathOf(sheet).string());
        }
        return pages;
    }

    [[nodiscard]] bool IsRead() const { return _isRead; }

    /// Safe on any thread.
    SpriteRef Find(std::string_view name) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _entries.find(name);
        if (found == _entries.end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.sprite) entry.sprite = Read(entry.node);
        return entry.sprite;
    }

private:
    struct Entry {
        pugi::xml_node node;
        SpriteRef sprite;
    };

    [[nodiscard]] SpriteRef Read(pugi::xml_node node) const {
        const auto size = NumbersOf(node.attribute("size"));
        const auto border = NumbersOf(node.attribute("border"));
        const auto [x, y, width, height] = NumbersOf(node.attribute("rect"));
        return std::make_shared<const Sprite>(
            Sprite{.name = node.attribute("name").value(),
                   .size = {size[0], size[1]},
                   .border = {border[0], border[1], border[2], border[3]},
                   .sheet = PathOf(node.parent()),
                   .area = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
                            static_cast<int>(y + height)}});
    }

    [[nodiscard]] std::filesystem::path PathOf(pugi::xml_node sheet) const {
        return _folder / sheet.attribute("file").value();
    }

    std::filesystem::path _folder;
    pugi::xml_document _index;
    bool _isRead = false;
    mutable std::mutex _mutex;
    mutable std::map<std::string_view, Entry> _entries;
};

/// The one for the runtime's assets, looked up once in each runtime.
RuntimeLocal<std::shared_ptr<const Catalogue>> catalogue;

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
    if (!sprite) properties.ReportMistake(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

std::filesystem::path SpriteIndexFile() {
    return Runtime::Current().Options().assetsDir / "art" / "sprites.xml";
}

std::vector<std::string> AtlasPages() {
    return CurrentCatalogue().Pages();
}

SpriteRef SpriteOfTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<const Sprite>(Sprite{.size = size, .texture = std::move(texture)});
}

}  // namespace glacet
