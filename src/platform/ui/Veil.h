/// Covers its object's rectangle with its colour, except for the rectangles of the active children of
/// `holes`, which may overlap. It lets the finger through unless it has `blocksTouches`.
///
///     <Veil color="#000a" holes="Spotlights"/>
#pragma once

#include "platform/render/Graphic.h"

namespace glacet {

class Veil final : public Graphic {
public:
    void Configure(const Properties& properties) override;
    void Draw(Painter& painter) const override;

    Handle<SceneObject> holes;
};

}  // namespace glacet
