/// What a visual draws with, in its object's own units. It only adds commands to the frame's draw list.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

/// The sprites that the last frame drew, in the order in which it drew them, and what each gave. A screen
/// at rest draws nearly all of them just as before, and a sprite drawn as before, from the same pixels,
/// gives the same command, which is copied rather than worked out again.
class DrawnSprites {
public:
    /// What this frame drew is what the next one compares with.
    void EndFrame();

private:
    friend class Painter;

    /// All that a sprite's command depends on but its pixels, which the cache is asked for every time, so
    /// that it knows what is drawn. Compared byte for byte, so that a zero of the other sign, which can turn
    /// a picture over, never passes for the same.
    struct Inputs {
        Affine toSurface;
        Rect rect;
        Color color;
        Insets border;
        Vec2 size;
        float opacity = 0;
        float borderScale = 0;
        float sweep = 0;
        PixelRect area;
        PixelRect clip;
        Blend blend = Blend::Normal;
        std::int32_t isGrey = 0;
    };
    static_assert(sizeof(Inputs) == 33 * 4, "with no padding, inputs that are alike compare alike");

    struct Drawn {
        Inputs inputs;
        /// False for a sprite that cannot be seen, which asks the cache for nothing.
        bool isSeen = false;
        /// The command that it gave, if it is drawn from the cache's pixels as they are.
        std::optional<DrawCommand> command;
    };

    /// The same sprite of the last frame if it had these inputs, and where this one notes what it gives.
    std::pair<Drawn*, Drawn*> Draw(const Inputs& inputs);

    std::vector<Drawn> _last;
    std::vector<Drawn> _now;
};

class Painter {
public:
    Painter(DrawList& commands, PictureCache& cache, DrawnSprites& sprites, const Affine& worldToSurface,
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
    DrawnSprites* _sprites;
    Affine _toSurface;
    Rect _box;
    PixelRect _clip;
    float _opacity;
    bool _isGrey;
};

}  // namespace glacet
