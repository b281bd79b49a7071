/*
 * Lays the map's stops and dots along a curve whenever the size of the parent changes. LateUpdate
 * compares the parent's room with the last one arranged, scales the object and hands the padded
 * area to Arrange. Arrange turns the course's shares into points, measures a spline through them
 * and asks it for places at even distances; Place then replaces the old dots.
 */
#include "screens/lobby/UiLevelTrail.h"

#include <cmath>

#include "platform/scene/Template.h"

namespace glacet {
namespace {

/// A Catmull-Rom spline through some points, which is walked by distance.
class Spline {
public:
    explicit Spline(const std::vector<Vec2>& points) : _samples{{0, points.front()}} {
        const int last = static_cast<int>(points.size()) - 1;
        // A span needs a neighbour on either side, so an index beyond the ends gives the end point
        // again.
        const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
        for (int span = 0; span < last; ++span) {
            for (int step = 1; step <= kStepsPerSpan; ++step) {
                const float t = static_cast<float>(step) / kStepsPerSpan;
                const Vec2 point = Between(at(span - 1), at(span), at(span + 1), at(span + 2), t);
                _samples.push_back({Length() + (point - _samples.back().point).Length(), point});
            }
        }
    }

    [[nodiscard]] float Length() const { return _samples.back().distance; }

    [[nodiscard]] Vec2 At(float distance) const {
        // The search takes the first sample strictly beyond the distance, so the divisor below
        // cannot be zero. The distance must not be negative, or no sample would come before it.
        // Between samples at 10 and 20, a distance of 14 lies 0.4 of the way.
        const auto to = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
        if (to == _samples.end()) return _samples.back().point;
        const auto from = std::prev(to);
        return Lerp(from->point, to->point, (distance - from->distance) / (to->distance - from->distance));
    }

private:
    static constexpr int kStepsPerSpan = 12;

    struct Sample {
        float distance = 0;
        Vec2 point;
    };

    // At t = 0 the result is `from` and at t = 1 it is `to`, so neighbouring spans join.
    static Vec2 Between(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
        const Vec2 slope = to - before;
        const Vec2 bend = before * 2 - from * 5 + to * 4 - after;
        const Vec2 twist = (from - to) * 3 + after - before;
        return from + (slope + (bend + twist * t) * t) * t / 2;
    }

    std::vector<Sample> _samples;
};

}  // namespace

void UiLevelTrail::Configure(const Properties& properties) {
    const std::vector<float> numbers = properties.Numbers("course");
    for (std::size_t index = 1; index < numbers.size(); index += 2) {
        _course.push_back({numbers[index - 1], numbers[index]});
    }
    _stops = properties.Objects("levelBall_List");
    _dots = properties.Object("dots");
    _dotTemplate = properties.String("dot");
    _dotSpacing = properties.Float("dotSpacing", _dotSpacing);
    _minHeight = properties.Float("minHeight", _minHeight);
    _padding = properties.Edges("padding");
    // A single stop would make Arrange divide by zero, and an empty course would leave the spline
    // without a first point.
    if (_course.size() < 2 || _stops.size() < 2) {
        properties.ReportMistake("a trail needs two points and two stops");
        SetEnabled(false);
    }
}

void UiLevelTrail::LateUpdate() {
    const Vec2 room = Object().Parent()->LocalRect().Size();
    if (room == _arrangedRoom || room.y <= 0) return;
    _arrangedRoom = room;

    // With a minHeight of 560 and a parent 420 high the scale is 0.75. Dividing the room by it
    // makes the object 560 high, which then fills the 420 when drawn.
    const float scale = std::min(room.y / _minHeight, 1.0f);
    Object().transform.scale = {scale, scale};
    Object().transform.sizeDelta = room / scale;
    const Rect whole = Object().LocalRect();
    Arrange({whole.x + _padding.left, whole.y + _padding.bottom, whole.width - _padding.left - _padding.right,
             whole.height - _padding.top - _padding.bottom});
}

void UiLevelTrail::Arrange(const Rect& area) {
    std::vector<Vec2> points;
    for (const Vec2 share : _course) points.push_back(area.Min() + share * area.Size());
    const Spline curve(points);

    // A whole number of dots to each leg makes all the gaps between two stops look alike.
    const float leg = curve.Length() / static_cast<float>(_stops.size() - 1);
    // A leg of 300 with a spacing of 28 gives 10.7, rounded to 11 parts and so 10 dots between two
    // stops. A very short leg counts as one part and gets no dots.
    const float dotsPerLeg = std::max(std::round(leg / _dotSpacing), 1.0f);
    std::vector<Vec2> dots;
    for (std::size_t stop = 0; stop < _stops.size(); ++stop) {
        const float start = leg * static_cast<float>(stop);
        _stops[stop]->transform.position = AtDepth(curve.At(start), 0);
        for (int dot = 1; stop > 0 && dot < static_cast<int>(dotsPerLeg); ++dot) {
            dots.push_back(curve.At(start - leg * static_cast<float>(dot) / dotsPerLeg));
        }
    }
    Place(dots);
}

void UiLevelTrail::Place(const std::vector<Vec2>& dots) {
    while (!_dots->Children().empty()) _dots->Children().back()->Destroy();
    for (const Vec2 point : dots) {
        if (SceneObject* dot = Instantiate(_dotTemplate, _dots)) dot->transform.position = AtDepth(point, 0);
    }
}

}  // namespace glacet
