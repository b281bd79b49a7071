/// The scale that a canvas has on a screen of a given size.
#pragma once

#include "platform/core/Math.h"

namespace glacet::CanvasUtils {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The UI canvas is laid out for this size, and matches the screen's width.
inline constexpr Vec2 kReferenceResolution{800, 960};

float GetScaleFactor(int width, int height, Vec2 referenceResolution = kReferenceResolution,
                     float matchWidthOrHeight = 0,
                     ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight);

}  // namespace glacet::CanvasUtils
