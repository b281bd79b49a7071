/// A named picture: a part of a texture, with its size in design units. Atlas pages are decoded when
/// something on them is first drawn, or ahead by a window, so a run without a window never pays for them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace glacet {

class Properties;

struct Sprite {
    std::string name;
    Vec2 size;
    /// The edges that keep their size when the sprite is nine-sliced.
    Insets border;

    /// Where the pixels are: all of `texture` or, without one, `area` of the file `sheet`.
    std::shared_ptr<Texture> texture;
    std::string sheet;
    PixelRect area;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// The sprite of that name in any atlas, or null.
SpriteRef FindSprite(std::string_view name);
/// The same for a sprite that has to be there: a missing one is logged as an error.
SpriteRef RequireSprite(std::string_view name);
/// The sprite that an attribute of a template names; null without the attribute.
SpriteRef ReadSprite(const Properties& properties, std::string_view key);
/// The files of the sheets that hold many sprites, which most screens draw from; a picture has a sheet to
/// itself.
std::vector<std::string> AtlasPages();
/// The index of the sprites in the runtime's assets.
std::filesystem::path SpriteIndexFile();
/// The whole of a texture, at one unit a pixel.
SpriteRef SpriteOfTexture(std::shared_ptr<Texture> texture);

}  // namespace glacet
