/// A named picture: a part of a texture, with its size in design units. The sprites of atlas pages are
/// drawn from the pages' ready pixels, which are mapped, not decoded; pictures are decoded when first drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ReadyPixelsHeader.h"
#include "platform/render/Texture.h"

namespace glacet {

class Properties;

/// A sheet's pixels as they are drawn, premultiplied, in a file of their own: after its header, each sprite
/// with a margin of `padding` all round, in a block of its own rows.
struct ReadyPixels {
    std::string file;
    /// In pixels, with the header.
    std::size_t length = 0;
    int padding = 0;
    /// What the file has to begin with to be the one that the index describes.
    ReadyPixelsHeader header;
};

struct Sprite {
    std::string name;
    Vec2 size;
    /// The edges that keep their size when the sprite is nine-sliced.
    Insets border;

    /// Where the pixels are: all of `texture` or, without one, `area` of the file `sheet`.
    std::shared_ptr<Texture> texture;
    std::string sheet;
    PixelRect area;
    /// Where the sheet has them, the same pixels from pixel `readyAt` of its ready pixels on.
    std::shared_ptr<const ReadyPixels> ready;
    std::size_t readyAt = 0;
};

/// A sheet of many sprites.
struct AtlasPage {
    std::string sheet;
    std::shared_ptr<const ReadyPixels> ready;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// The sprite of that name in any atlas, or null.
SpriteRef FindSprite(std::string_view name);
/// The same for a sprite that has to be there: a missing one is logged as an error.
SpriteRef RequireSprite(std::string_view name);
/// The sprite that an attribute of a template names; null without the attribute.
SpriteRef ReadSprite(const Properties& properties, std::string_view key);
/// The sheets that hold many sprites, which most screens draw from; a picture has a sheet to itself.
std::vector<AtlasPage> AtlasPages();
/// The index of the sprites in the runtime's assets.
std::filesystem::path SpriteIndexFile();
/// The whole of a texture, at one unit a pixel.
SpriteRef SpriteOfTexture(std::shared_ptr<Texture> texture);

}  // namespace glacet
