/*
 * Builds, applies and inverts 2D transforms, taking angles in degrees.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <numbers>

namespace glacet {

float Vec2::Length() const {
    return std::hypot(x, y);
}

Affine Affine::Turned(Vec2 translation, float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, translation};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up how far each turned side reaches: 4 by 2 turned by 90 degrees becomes
    // 2 wide and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y; determinant != 0) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // The inverse's origin is still zero here, so `Apply` uses its axes alone: scale 2 and origin
    // 6 give -3, and 5, mapped to 16, returns as 16 / 2 - 3.
    inverse.origin = inverse.Apply(origin) * -1;
    return inverse;
}

}  // namespace glacet
