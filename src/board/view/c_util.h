/// Puts the effect templates under "Effects/" on the board's stage.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace glacet {

class SceneObject;

namespace c_util {

/// At a point of the screen, in front of the whole board. Null if there is no such template.
SceneObject* setEffectAnimation(std::string_view name, float x, float y);
/// The same, but it also plays its `clip`, and is destroyed after `seconds`.
SceneObject* ShowEffectFor(std::string_view name, std::string_view clip, Vec2 screenPosition, double seconds);

}  // namespace c_util
}  // namespace glacet
