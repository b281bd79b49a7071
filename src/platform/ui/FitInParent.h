/// Scales its object down, never up, so that it fits inside its parent with `margin` to spare on each side.
/// Whatever scale an animation or a tween gives the object is taken as a share of that.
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

    Vec2 _givenScale{1, 1};
    Vec2 _fittedScale{1, 1};
};

}  // namespace glacet
