/*
 * Reads libraries of effect clips from templates and draws a clip as it looks at a given time.
 * FindEffectClip looks in the runtime's own map first and turns to SharedLibrary, which caches for
 * the whole process, only for a library that the runtime has not asked for yet. The runtime's map
 * shares ownership of each library, which keeps the clip pointers handed out valid even if the
 * cache lets go of it. Drawing keeps no state: the same time and tint give the same picture.
 */
#include "platform/anim/EffectClip.h"

#include <map>

#include <fmt/core.h>

#include "platform/core/FileCache.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateNode.h"

namespace glacet {
namespace {

constexpr float kFullTurn = 360;

using Library = std::map<std::string, EffectClip, std::less<>>;

/// Those that the runtime has asked for.
RuntimeLocal<std::map<std::string, std::shared_ptr<const Library>, std::less<>>> libraries;

EffectLayer ReadLayer(const Properties& properties, float duration) {
    const auto curve = [&](std::string_view key, float rest) {
        // The rest value leaves the picture unchanged, 0 for offsets and rotation and 1 for
        // factors. It also stands in for a curve that could not be parsed, which ReadCurve has
        // reported by then.
        return ReadCurve(properties, key).value_or(Curve(rest));
    };
    EffectLayer layer{.sprite = ReadSprite(properties, "sprite"),
                      .x = curve("x", 0),
                      .y = curve("y", 0),
                      .scale = curve("scale", 1),
                      .scaleX = curve("scaleX", 1),
                      .scaleY = curve("scaleY", 1),
                      .rotation = curve("rotation", 0),
                      .alpha = curve("alpha", 1),
                      .color = properties.Tint("color"),
                      .blend = properties.Choice<Blend>("blend", {"normal", "add"}),
                      .count = properties.Int("count", 1),
                      .turn = properties.Float("turn"),
                      .from = properties.Float("from"),
                      .to = properties.Float("to", duration)};
    properties.ReportUnreadAttributes();
    return layer;
}

Library ReadLibrary(const std::string& path) {
    Properties::Context context{.path = path};
    const auto root = ExpandTemplate(path, {});
    // A template that cannot be expanded yields an empty library, in which every lookup finds
    // nothing.
    if (!root) return {};

    Library library;
    for (const TemplateNode& node : root->children) {
        // Stands for the clip in reports of mistakes; it never enters the scene.
        SceneObject subject;
        const Properties properties(node, subject, context);
        // Named before the other attributes are read, so that reports of their mistakes can tell
        // which clip is meant.
        subject.name = properties.String("name");
        EffectClip clip{properties.Float("duration"), properties.Bool("loop")};
        if (clip.duration <= 0) properties.ReportMistake("a clip needs a duration");
        for (const Properties& layer : properties.Children())
            clip.layers.push_back(ReadLayer(layer, clip.duration));
        properties.ReportUnreadAttributes();
        // Of two clips with the same name the later one stays.
        library[subject.name] = std::move(clip);
    }
    return library;
}

/// As read for every runtime of the process, from the same files: an effect plays in nearly every game. One
/// with mistakes is read again, so that each runtime hears of them.
std::shared_ptr<const Library> SharedLibrary(std::string_view name) {
    static FileCache<Library> shared;
    const std::string path = fmt::format("Ani/{}", name);
    return shared.Get({TemplateFile(path), TemplateFile("Styles"), SpriteIndexFile()},
                      [&](std::shared_ptr<const Library>& read) {
                          // Only a rise in the count during this read shows that the library has
                          // mistakes, as the count also holds those of other templates. The result
                          // false then has it read again for the next runtime.
                          const std::uint64_t mistakes = TemplateMistakeCount();
                          read = std::make_shared<const Library>(ReadLibrary(path));
                          return TemplateMistakeCount() == mistakes;
                      });
}

}  // namespace

void EffectClip::Draw(const Painter& painter, float time, Color tint) const {
    for (const EffectLayer& layer : layers) {
        // Both ends are included: a layer from 0.05 to 0.4 is drawn at exactly 0.05 and at exactly
        // 0.4.
        if (!layer.sprite || time < layer.from || time > layer.to) continue;
        // The factors multiply: `scale` 2 with `scaleX` 0.5 gives the normal width and twice the
        // height.
        const Vec2 scale = Vec2{layer.scaleX.At(time), layer.scaleY.At(time)} * layer.scale.At(time);
        const Affine pose = Affine::Of({layer.x.At(time), layer.y.At(time)}, layer.rotation.At(time), scale);
        const Color& own = layer.color;
        const Brush brush{
            {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * layer.alpha.At(time)},
            layer.blend};
        // A count of 0 or less draws nothing, so the division below never meets a 0.
        for (int copy = 0; copy < layer.count; ++copy) {
            // Six copies with `turn` 15 stand at 15, 75, 135, 195, 255 and 315 degrees.
            const float turn =
                layer.turn + kFullTurn * static_cast<float>(copy) / static_cast<float>(layer.count);
            // The pose applies first and the turn after it, so each copy is moved along its own
            // turned axis. With an `x` that grows from 8 to 56, the copies spread out as a ring.
            painter.Transformed(Affine::Of({}, turn, {1, 1}) * pose)
                .DrawSprite(*layer.sprite, Rect::Around({}, layer.sprite->size), brush);
        }
    }
}

const EffectClip* FindEffectClip(std::string_view library, std::string_view clip) {
    auto known = libraries->find(library);
    // An empty library is kept as well, so a failed one is not read again by this runtime.
    if (known == libraries->end()) known = libraries->emplace(library, SharedLibrary(library)).first;
    const auto found = known->second->find(clip);
    return found == known->second->end() ? nullptr : &found->second;
}

std::optional<Curve> ReadCurve(const Properties& properties, std::string_view key) {
    const std::string text = properties.String(key);
    // An empty attribute counts as a missing one and is not reported.
    if (text.empty()) return std::nullopt;
    auto curve = Curve::Parse(text);
    if (!curve) properties.ReportMistake(fmt::format("{}=\"{}\" are no keyframes", key, text));
    return curve;
}

}  // namespace glacet
