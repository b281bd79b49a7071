/// Scales its object down, never up, so that it fits inside its parent with `margin` to spare on each side.
/// It owns the object's scale: animate a child.
///
///     <FitInParent margin="0"/>
#pragma once

#include "platform/scene/SceneObject.h"

namespace glacet {

class FitInParent final : public Component {
public:
    void Configure(const Properties& properties) override;

    Vec2 margin;

private:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace glacet
