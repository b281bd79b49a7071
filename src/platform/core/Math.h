/// Vectors, rectangles, colours and 2D transforms. In the scene x grows to the right, y upwards, and a
/// smaller z is nearer to the player.
#pragma once

#include <algorithm>

namespace glacet {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    [[nodiscard]] float Length() const;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr Vec3 AtDepth(Vec2 point, float z) {
    return {point.x, point.y, z};
}

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    /// The part that the two share; it has no area if there is none.
    [[nodiscard]] constexpr Rect Within(const Rect& other) const {
        const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
    }
    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Channels run from 0 to 1. The default, opaque white, tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 translation, float degrees, Vec2 scale) {
        // Inline for the upright case, which nearly every object of the scene is.
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
        return Turned(translation, degrees, scale);
    }

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The smallest upright rectangle round the mapped one.
    [[nodiscard]] Rect Apply(const Rect& rect) const;
    /// A transform that collapses the plane has no inverse; the result then only undoes the move.
    [[nodiscard]] Affine Inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.Apply(inner.origin)};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;

private:
    static Affine Turned(Vec2 translation, float degrees, Vec2 scale);
};

}  // namespace glacet
