/// Makes and places the sprites of the board. Whatever is made without a parent goes onto the stage, and so
/// is destroyed with the level. Every operation accepts a null object, and does nothing with it.
///
/// A depth orders the sprites: the greater is drawn in front.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/Cell.h"
#include "platform/core/Math.h"

namespace glacet {

class AnimatedSprite;
class SceneObject;

namespace Depth {
inline constexpr float kTile = 0;
inline constexpr float kPiece = 2;
/// Also of single special gems.
inline constexpr float kCover = 3;
inline constexpr float kObstacle = 4;
inline constexpr float kMark = 5;
inline constexpr float kEffect = 6;
inline constexpr float kHighEffect = 8;
}  // namespace Depth

namespace t_util {

/// The stage is an unscaled object at the board's top left corner.
void SetStage(SceneObject* stage);
SceneObject* Stage();

constexpr float DepthToZ(float depth) {
    return depth / -10 - 1;
}
/// From board units to the screen, and from the screen to the cell there, which need not be in the grid.
Vec2 ToScreen(float x, float y);
Vec2 ToScreen(Cell cell);
Cell CellAt(Vec2 screenPosition);

/// At the board's scale, unless its parent already is. Bombs, jellyfish and sharks get their idle animation.
SceneObject* LoadSprite(std::string_view name, SceneObject* parent = nullptr);
void ChangeSprite2(SceneObject* object, std::string_view name);
/// Shows or hides the object's own graphic, not its children.
void SetVisible(SceneObject* object, bool isVisible);
void destroyObject(SceneObject* object);
inline void RemoveSprite(SceneObject* object) {
    destroyObject(object);
}

/// An object with an `AnimatedSprite` of that library.
SceneObject* LoadAnimatedSprite(std::string_view name);
/// Plays a clip of the board's effects, and destroys its object when it has completed.
AnimatedSprite* PlayEffect(std::string_view clip, Vec2 screenPosition, float depth = Depth::kEffect);
/// The template of that name under "Font/", which is drawn in board units.
SceneObject* Load2dkTextMesh(std::string_view name);

/// The pieces of a text of three or more of them. Any other text comes back whole, followed by two zeros.
std::vector<std::string> splitString(std::string_view text, char separator);

/// To a point in board units.
void set2dkPosition(SceneObject* object, float x, float y, float depth);
void set2dkPositionY(SceneObject* object, float y);
/// To a point of the screen.
void setSprOriginPosition(SceneObject* object, float x, float y);
/// To a point of the reference screen, measured from its top left corner.
void setSprPosition(SceneObject* object, float x, float y, float depth = 0);
void setSprRotateZ(SceneObject* object, float degrees);
void setEffectPositionWithSprite(SceneObject* effect, const SceneObject* sprite, float depth);
/// The same, one cell further right.
void setEffectPositionWithSprite2(SceneObject* effect, const SceneObject* sprite, float depth);

}  // namespace t_util
}  // namespace glacet
