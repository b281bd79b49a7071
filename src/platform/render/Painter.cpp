/*
 * Turns rectangles, sprites, textures and text in an object's units into draw commands in surface
 * pixels, and adds them to the frame's list. Begin drops what cannot be seen and places the rest;
 * AddPicture then picks a halved copy if the picture is drawn small, and snaps it to pixels; Add
 * sets the final bounds. Sprites without a texture of their own first go through DrawnSprites,
 * which matches them by drawing order with the last frame's, so EndFrame must come between frames.
 * Painters are copied to transform or clip, and the copies share one list, cache and sprite
 * record.
 */
#include "platform/render/Painter.h"

#include <cmath>
#include <cstring>

#include "platform/render/PictureCache.h"
#include "platform/render/PixelMath.h"

namespace glacet {
namespace {

/// Below this a bilinear filter starts to skip pixels, and a halved copy is drawn instead.
constexpr float kSmallestZoom = 0.55f;
constexpr float kSmallestLength = 0.05f;
constexpr float kStraightTolerance = 1e-4f;
constexpr float kBorderZoomTolerance = 0.025f;
// Places are clamped to this before they become int, since converting a float that does not fit is
// undefined.
constexpr float kFarthest = 1e6f;

/// The bias keeps two edges that meet on the middle of a pixel, give or take a rounding error, together.
int Nearest(float place) {
    // Edges at 2.4999 and 2.5001 both give 3; with a bias of 0.5 they would give 2 and 3.
    constexpr float kBias = 0.51f;
    return static_cast<int>(std::floor(std::clamp(place, -kFarthest, kFarthest) + kBias));
}

PixelRect Nearest(const Rect& rect) {
    return {Nearest(rect.x), Nearest(rect.y), Nearest(rect.Max().x), Nearest(rect.Max().y)};
}

// The length must be the axis's own and not zero, which Begin checks first. A nearly straight axis
// becomes exactly straight, and copysign keeps a mirrored picture mirrored.
Vec2 Direction(Vec2 axis, float length) {
    const Vec2 unit = axis / length;
    if (std::abs(unit.y) < kStraightTolerance) return {std::copysign(1.0f, unit.x), 0};
    if (std::abs(unit.x) < kStraightTolerance) return {0, std::copysign(1.0f, unit.y)};
    return unit;
}

bool IsSliced(const Stretch& stretch) {
    return stretch.head + stretch.tail > 0;
}

/// Pixels of the surface to a pixel of the source, where the detail is.
float ZoomOf(const Stretch& stretch, int sourceLength) {
    // The middle of a sliced picture may stretch freely, so only its ends count: ends of 6 and 6
    // from 12 and 12 source pixels give 0.5.
    return IsSliced(stretch) ? (stretch.head + stretch.tail) / (stretch.sourceHead + stretch.sourceTail)
                             : stretch.length / static_cast<float>(sourceLength);
}

/// Ends that have no room shrink together.
void Slice(Stretch& stretch, float head, float tail, float zoom, float density) {
    // Head and tail come in the sprite's units; zoom is surface pixels to a unit, density source
    // pixels to a unit. Ends of 10 and 10 at zoom 2 need 40 pixels; in a length of 30 the zoom
    // falls to 1.5 and they take 15 each.
    if (head + tail <= 0) return;
    zoom = std::min(zoom, stretch.length / (head + tail));
    stretch = {stretch.length, head * zoom, tail * zoom, head * density, tail * density};
}

/// A picture that is all but its own size is moved onto whole pixels, where it is sharp and a plain copy.
void Snap(Stretch& stretch, float& origin, float direction, int sourceLength) {
    float length = std::round(stretch.length);
    if (IsSliced(stretch)) {
        const bool hasRoom = length >= stretch.sourceHead + stretch.sourceTail;
        if (!hasRoom || std::abs(ZoomOf(stretch, sourceLength) - 1) > kBorderZoomTolerance) return;
        stretch.head = stretch.sourceHead;
        stretch.tail = stretch.sourceTail;
        // Both ends are rounded from the origin before it moves: from 10.4, a length of 50.3 ends
        // at 60.7, so the picture runs from 10 to 61 and its length becomes 51.
        const int end = Nearest(origin + direction * stretch.length);
        length = static_cast<float>(std::abs(end - Nearest(origin)));
    } else {
        length = static_cast<float>(sourceLength);
        if (std::abs(stretch.length - length) >= 1) return;
        // Half the difference goes to each side, so that the picture keeps its middle before the
        // origin is rounded.
        origin += direction * (stretch.length - length) / 2;
    }
    origin = static_cast<float>(Nearest(origin));
    stretch.length = length;
}

}  // namespace

// Swapping keeps the storage of both lists; clearing lets go of the older frame's commands and
// their bitmaps.
void DrawnSprites::EndFrame() {
    std::swap(_last, _now);
    _now.clear();
}

// Only the sprite at the same position is compared, so one added early in a frame makes the later
// ones miss unless their neighbours are alike. The pointer to the new entry holds only until the
// next call, which may move the list.
std::pair<DrawnSprites::Drawn*, DrawnSprites::Drawn*> DrawnSprites::Draw(const Inputs& inputs) {
    const std::size_t at = _now.size();
    Drawn& now = _now.emplace_back(Drawn{.inputs = inputs});
    const bool isSame = at < _last.size() && std::memcmp(&_last[at].inputs, &inputs, sizeof inputs) == 0;
    return {isSame ? &_last[at] : nullptr, &now};
}

// The clip is given in world space, so it skips the object's own transform; the box stays in the
// object's units.
Painter::Painter(DrawList& commands, PictureCache& cache, DrawnSprites& sprites, const Affine& worldToSurface,
                 const Placement& placement)
    : _commands(&commands),
      _cache(&cache),
      _sprites(&sprites),
      _toSurface(worldToSurface * placement.toWorld),
      _box(placement.rect),
      _clip(Nearest(worldToSurface.Apply(placement.clip))),
      _opacity(placement.opacity),
      _isGrey(placement.isGrey) {}

Painter Painter::Transformed(const Affine& inner) const {
    Painter painter = *this;
    painter._toSurface = _toSurface * inner;
    return painter;
}

// The new clip lies within the old one, so nesting can only narrow it.
Painter Painter::ClippedTo(const Rect& rect) const {
    Painter painter = *this;
    painter._clip = _clip.Within(Nearest(_toSurface.Apply(rect)));
    return painter;
}

void Painter::Fill(const Rect& rect, const Brush& brush) const {
    if (auto command = Begin(rect, brush)) Add(std::move(*command));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Brush& brush) const {
    if (sprite.texture) return DrawTexture(*sprite.texture, rect, brush);
    // Noted before anything is known to be visible, so that unseen sprites also keep their
    // position in the order.
    const auto [before, now] = _sprites->Draw({.toSurface = _toSurface,
                                               .rect = rect,
                                               .color = brush.color,
                                               .border = sprite.border,
                                               .size = sprite.size,
                                               .opacity = _opacity,
                                               .borderScale = brush.borderScale,
                                               .sweep = brush.sweep,
                                               .area = sprite.area,
                                               .clip = _clip,
                                               .blend = brush.blend,
                                               .isGrey = _isGrey});
    std::optional<DrawCommand> command;
    if (!before) {
        command = Begin(rect, brush);
        if (!command || sprite.area.IsEmpty()) return;
    } else if (!before->isSeen) {
        return;
    }
    now->isSeen = true;
    auto [pixels, area] = _cache->PixelsOf(sprite);
    // The sprite stays marked as seen without a command, so the next frame asks the cache again.
    if (!pixels || !pixels->Area().Contains(area)) return;
    // The command holds its bitmap, so one at the same address is the same bitmap.
    if (before && before->command && before->command->bitmap == pixels && before->command->source == area) {
        _commands->push_back(*(now->command = std::move(before->command)));
        return;
    }
    // Reached with no command when the inputs match but the pixels differ or no command was kept.
    // Begin succeeded for these same inputs before, so it does again.
    if (!command) command = Begin(rect, brush);

    if (brush.borderScale > 0) {
        const Insets& border = sprite.border;
        Slice(command->across, border.left, border.right, _toSurface.xAxis.Length() * brush.borderScale,
              static_cast<float>(sprite.area.Width()) / sprite.size.x);
        Slice(command->down, border.top, border.bottom, _toSurface.yAxis.Length() * brush.borderScale,
              static_cast<float>(sprite.area.Height()) / sprite.size.y);
    }
    // Add may drop the command, and the last one in the list would then belong to something else.
    const std::size_t added = _commands->size();
    const Bitmap* const original = pixels.get();
    AddPicture(std::move(*command), std::move(pixels), area);
    // A halved copy is asked of the cache every frame, so that it knows the copy is still drawn.
    if (_commands->size() > added && _commands->back().bitmap.get() == original)
        now->command = _commands->back();
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, const Brush& brush) const {
    if (auto command = Begin(rect, brush)) {
        AddPicture(std::move(*command), texture.Pixels(), texture.Pixels()->Area());
    }
}

void Painter::DrawText(const void* author, const TextBlock& block, const Brush& brush) const {
    // The longer axis decides, so that the lettering is not enlarged along either one.
    const float scale = std::max(_toSurface.xAxis.Length(), _toSurface.yAxis.Length());
    const bool hasBox = block.box.width > 0 && block.box.height > 0;
    // With a box, Begin serves only as a test here, which spares the lettering of text whose box
    // is out of sight.
    if (!(scale > 0) || (hasBox && !Begin(block.box, brush))) return;
    const TextPicture& picture = _cache->Lettering(author, block, scale);
    if (auto command = Begin(picture.area, brush)) {
        AddPicture(std::move(*command), picture.bitmap, picture.bitmap->Area());
    }
}

// The object's y grows upwards and the surface's downwards, so the corner is the top left one and
// the down axis is negated. A value that is infinite or not a number spoils the sum, which the
// finite check then catches.
std::optional<DrawCommand> Painter::Begin(const Rect& rect, const Brush& brush) const {
    const Vec2 across = _toSurface.xAxis * rect.width;
    const Vec2 down = _toSurface.yAxis * -rect.height;
    const Vec2 size{across.Length(), down.Length()};
    const Pixel tint = Premultiplied(brush.color.WithAlpha(brush.color.a * _opacity));
    const Vec2 corner = _toSurface.Apply(Vec2{rect.x, rect.Max().y});
    const bool hasArea = size.x > kSmallestLength && size.y > kSmallestLength;
    if (tint == 0 || brush.sweep <= 0 || !hasArea || !std::isfinite(size.x + size.y + corner.x + corner.y)) {
        return std::nullopt;
    }

    DrawCommand command{.toSurface = {Direction(across, size.x), Direction(down, size.y), corner},
                        .across = {size.x},
                        .down = {size.y},
                        .source = {0, 0, 1, 1},
                        .tint = tint,
                        .blend = brush.blend,
                        .isGrey = _isGrey,
                        .sweep = brush.sweep};
    if (BoundsOf(command).IsEmpty()) return std::nullopt;
    return command;
}

void Painter::AddPicture(DrawCommand command, std::shared_ptr<const Bitmap> bitmap,
                         const PixelRect& area) const {
    command.bitmap = std::move(bitmap);
    command.source = area;
    // Both directions must be too small before a halving: 400 source pixels drawn over 100 go from
    // zoom 0.25 to 0.5 to 1, by way of 200 and 100. The source ends halve too, or the zoom of a
    // sliced picture would never rise.
    while (command.source.Width() > 1 && command.source.Height() > 1 &&
           std::max(ZoomOf(command.across, command.source.Width()),
                    ZoomOf(command.down, command.source.Height())) < kSmallestZoom) {
        command.bitmap = _cache->Halved(command.bitmap, command.source);
        command.source = command.bitmap->Area();
        for (Stretch* stretch : {&command.across, &command.down}) {
            stretch->sourceHead /= 2;
            stretch->sourceTail /= 2;
        }
    }
    // This follows the halving, because snapping compares the drawn length with the copy that is
    // really used.
    if (command.IsUpright()) {
        Affine& place = command.toSurface;
        Snap(command.across, place.origin.x, place.xAxis.x, command.source.Width());
        Snap(command.down, place.origin.y, place.yAxis.y, command.source.Height());
    }
    Add(std::move(command));
}

void Painter::Add(DrawCommand command) const {
    // Worked out anew, since snapping may have moved or resized the picture after Begin.
    command.bounds = BoundsOf(command);
    if (!command.bounds.IsEmpty()) _commands->push_back(std::move(command));
}

// Upright edges fall between pixels, so that neighbours meet without a seam; turned ones fade over a pixel.
PixelRect Painter::BoundsOf(const DrawCommand& command) const {
    const float fringe = command.IsUpright() ? 0 : 1;
    const Rect picture{-fringe, -fringe, command.across.length + 2 * fringe,
                       command.down.length + 2 * fringe};
    return Nearest(command.toSurface.Apply(picture)).Within(_clip);
}

}  // namespace glacet
