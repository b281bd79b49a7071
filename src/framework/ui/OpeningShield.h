/// Lies over a popup that has just opened and stops every press until the popup has eased in and the finger
/// that was down as it opened has come up. A tap meant for the board, or for the button that the popup now
/// covers, must not land on whatever button opened under the finger.
#pragma once

#include "platform/render/Visual.h"

namespace glacet {

class UiContainer;

class OpeningShield final : public Visual {
public:
    explicit OpeningShield(double easeInSeconds);

    /// Over a popup that has opened, unless it leaves what is behind it touchable.
    static void Cover(const UiContainer& popup);
    /// The shield that stops a press at that point of the screen, or null.
    static const OpeningShield* At(Vec2 point);

    /// Whether `object` is part of the popup under the shield.
    [[nodiscard]] bool Shields(const SceneObject& object) const;

    void Adjust(Placement& placement) const override;

private:
    void Update() override;
    [[nodiscard]] bool IsShielding() const;

    double _easedInAt;
    bool _isFingerHeld;
};

}  // namespace glacet
