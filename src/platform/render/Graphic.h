/// A component that draws. Graphics are plain data: whoever draws a frame asks each of them, and repaints
/// only where the answer differs from the last frame's.
///
/// Graphics outside a canvas are drawn first, from the greatest world z to the smallest; then the canvases.
/// Only a canvas with a negative sorting order lies behind them.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Visual.h"

namespace glacet {

enum class Blend { Normal, Add };

class Graphic : public Visual {
public:
    /// Reads what every graphic takes in a template: `color`, `blend` (normal, add) and `blocksTouches`.
    void Configure(const Properties& properties) override;

    /// Multiplies what is drawn.
    Color color;
    Blend blend = Blend::Normal;
};

}  // namespace glacet
