/*
 * Compares the screen size with the remembered one on each Update and raises an event when they
 * differ. Any change of size counts, not only a rotation.
 */
#include "crosspromo/utils/ScreenOrientationDetector.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {

void ScreenOrientationDetector::UpdateScreenSize() {
    _screenSize = Screen::Size();
}

void ScreenOrientationDetector::Update() {
    if (_screenSize == Screen::Size()) return;
    OnScreenChanged.Raise();
    // Remembering the new size makes one change raise one event.
    UpdateScreenSize();
}

float CrossPromotionUIUtils::GetScaleFactor(float width, float height, Vec2 referenceResolution,
                                            float matchWidthOrHeight) {
    // A temporary scaler applies the canvas's own rule, so the two cannot drift apart.
    const CanvasScaler scaler{.referenceResolution = referenceResolution,
                              .matchWidthOrHeight = matchWidthOrHeight};
    return scaler.ScaleFor({width, height});
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
