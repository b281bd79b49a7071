/// The scale that a canvas has on a screen of a given size.
#pragma once

#include "platform/ui/Canvas.h"

namespace glacet::CanvasUtils {

using glacet::ScreenMatchMode;

/// The UI canvas is laid out for this size, and matches the screen's width.
inline constexpr Vec2 kReferenceResolution{800, 960};

inline float GetScaleFactor(int width, int height, Vec2 referenceResolution = kReferenceResolution,
                            float matchWidthOrHeight = 0,
                            ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight) {
    const CanvasScaler scaler{referenceResolution, screenMatchMode, matchWidthOrHeight};
    return scaler.ScaleFor({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace glacet::CanvasUtils
