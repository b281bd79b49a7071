/// What a visual draws with, in its object's own units. It only adds commands to the frame's draw list.
#pragma once

#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"

namespace glacet {

class PictureCache;
struct TextBlock;

struct Brush {
    Color color;
    Blend blend = Blend::Normal;
    /// How large a sprite's border is drawn; at 0 the sprite is stretched as a whole.
    float borderScale = 0;
    /// The share of a full turn, clockwise from the top, that shows.
    float sweep = 1;
};

class Painter {
public:
    Painter(DrawList& commands, PictureCache& cache, const Affine& worldToSurface,
            const Placement& placement);

    /// The object's rectangle.
    [[nodiscard]] const Rect& Box() const { return _box; }

    /// A painter for a space inside this one's.
    [[nodiscard]] Painter Transformed(const Affine& inner) const;
    [[nodiscard]] Painter ClippedTo(const Rect& rect) const;

    void Fill(const Rect& rect, const Brush& brush) const;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Brush& brush) const;
    void DrawTexture(const Texture& texture, const Rect& rect, const Brush& brush) const;
    /// `author` tells this text from the others from one frame to the next.
    void DrawText(const void* author, const TextBlock& block, const Brush& brush) const;

private:
    /// A command for plain colour over `rect`, or nothing if it would not be seen.
    [[nodiscard]] std::optional<DrawCommand> Begin(const Rect& rect, const Brush& brush) const;
    void AddPicture(DrawCommand command, std::shared_ptr<const Bitmap> bitmap, const PixelRect& area) const;
    void Add(DrawCommand command) const;
    [[nodiscard]] PixelRect BoundsOf(const DrawCommand& command) const;

    DrawList* _commands;
    PictureCache* _cache;
    Affine _toSurface;
    Rect _box;
    PixelRect _clip;
    float _opacity;
    bool _isGrey;
};

}  // namespace glacet
