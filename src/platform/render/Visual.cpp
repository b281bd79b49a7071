#include "platform/render/Visual.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace glacet {
namespace {

/// Starts reading the lines of memory that an object, or a component, takes up.
template <class T>
void Prefetch(const T* thing) {
    constexpr std::size_t kLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(thing);
    for (std::size_t at = 0; at < sizeof(T); at += kLine) __builtin_prefetch(bytes + at);
}

/// Hears of each active visual with its placement, in the order of the scene. The placement is handed over
/// as it is, to be copied once, if at all.
template <class Take>
void Place(const SceneObject& object, const Placement& parent, std::vector<const Visual*>& visuals,
           const Take& take) {
    // The walk waits on memory far more than it computes, so what it reads next is asked for all at once.
    for (const auto& component : object.Components()) Prefetch(component.get());
    for (const SceneObject* child : object.Children()) Prefetch(child);

    Placement placement = parent;
    placement.toWorld = parent.toWorld * object.transform.MatrixIn(parent.rect);
    placement.rect = object.transform.RectIn(parent.rect);
    placement.z += object.transform.position.z;
    placement.opacity *= object.opacity;

    // Every visual of the object shares the placement that all of them have adjusted.
    const std::size_t first = visuals.size();
    for (const auto& component : object.Components()) {
        if (!component->IsVisual() || !component->IsEnabled()) continue;
        const auto* visual = static_cast<const Visual*>(component.get());
        visual->Adjust(placement);
        visuals.push_back(visual);
    }
    for (std::size_t i = first; i < visuals.size(); ++i) take(visuals[i], placement);
    visuals.resize(first);

    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Place(*child, placement, visuals, take);
    }
}

template <class Take>
void PlaceScene(ArrangeFor purpose, const Take& take) {
    const Vec2 screen = Screen::Size();
    const Placement world{.clip = {0, 0, screen.x, screen.y}, .isForDrawing = purpose == ArrangeFor::Drawing};
    std::vector<const Visual*> visuals;
    for (const SceneObject* root : Scene::Current().Roots()) {
        if (root->IsActiveSelf()) Place(*root, world, visuals, take);
    }
}

auto Depth(const PlacedVisual& placed) {
    const std::optional<int>& order = placed.placement.sortingOrder;
    return std::tuple(order.value_or(0), order.has_value(), order ? 0 : -placed.placement.z);
}

}  // namespace

void ArrangeVisuals(ArrangeFor purpose, std::vector<PlacedVisual>& placed) {
    placed.clear();
    PlaceScene(purpose, [&placed](const Visual* visual, const Placement& placement) {
        placed.push_back({visual, placement});
    });
    if (!std::ranges::is_sorted(placed, {}, Depth)) std::ranges::stable_sort(placed, {}, Depth);
}

// Ties keep the order of the scene, so the order that a stable sort gives is the only one in which each
// visual is deeper than the next, or as deep and earlier in the scene. The last frame's stands if it is that.
void DrawingOrder::Arrange() {
    _placed.clear();
    PlaceScene(ArrangeFor::Drawing, [this](const Visual* visual, const Placement& placement) {
        _placed.push_back({visual, placement});
    });
    const auto isOutOfOrder = [this](std::uint32_t back, std::uint32_t front) {
        const auto backDepth = Depth(_placed[back]);
        const auto frontDepth = Depth(_placed[front]);
        return !(backDepth < frontDepth || (backDepth == frontDepth && back < front));
    };
    if (_order.size() == _placed.size() && std::ranges::adjacent_find(_order, isOutOfOrder) == _order.end())
        return;
    _order.resize(_placed.size());
    std::iota(_order.begin(), _order.end(), 0);
    std::ranges::stable_sort(_order, {}, [this](std::uint32_t at) { return Depth(_placed[at]); });
}

const Visual* FrontmostVisual(const std::function<bool(const PlacedVisual&)>& isWanted) {
    // Of those as deep as each other, the later in the scene is in front, as the stable sort leaves it.
    std::optional<PlacedVisual> front;
    PlaceScene(ArrangeFor::Touching, [&](const Visual* visual, const Placement& placement) {
        const PlacedVisual each{visual, placement};
        if ((!front || Depth(*front) <= Depth(each)) && isWanted(each)) front = each;
    });
    return front ? front->visual : nullptr;
}

}  // namespace glacet
