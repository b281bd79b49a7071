/// Tells when the screen has changed its size, and what a canvas makes of a size.
#pragma once

#include "platform/core/Math.h"
#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {

class ScreenOrientationDetector final : public Component {
public:
    void UpdateScreenSize();

    Event<> OnScreenChanged;

private:
    void Awake() override { UpdateScreenSize(); }
    void Update() override;

    Vec2 _screenSize;
};

namespace CrossPromotionUIUtils {
/// Pixels to a unit of a canvas that matches between width (0) and height (1).
float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight);
}  // namespace CrossPromotionUIUtils

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
