/// A component that draws. Graphics are plain data: whoever draws a frame asks each of them, and repaints
/// only where the answer differs from the last frame's.
///
/// Graphics outside a canvas are drawn first, from the greatest world z to the smallest; then the canvases.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

class Graphic : public Component {
public:
    /// Multiplies what is drawn.
    Color color;
};

}  // namespace glacet
