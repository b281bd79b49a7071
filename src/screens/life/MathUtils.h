/// Points on lines and curves. A `time` outside 0 to 1 gives the nearer end.
#pragma once

#include "platform/core/Math.h"

namespace glacet::QV::Utils::MathUtils {

constexpr Vec3 LerpVector3(float time, Vec3 point0, Vec3 point1) {
    return Lerp(point0, point1, std::clamp(time, 0.0f, 1.0f));
}

/// From `point0` to `point2`, bent towards `point1`.
constexpr Vec3 BezierCurve(float time, Vec3 point0, Vec3 point1, Vec3 point2) {
    return LerpVector3(time, LerpVector3(time, point0, point1), LerpVector3(time, point1, point2));
}

}  // namespace glacet::QV::Utils::MathUtils
