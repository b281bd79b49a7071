#include "platform/render/Visual.h"

#include <algorithm>
#include <tuple>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace glacet {
namespace {

void Place(const SceneObject& object, const Placement& parent, std::vector<PlacedVisual>& placed) {
    Placement placement = parent;
    placement.toWorld = parent.toWorld * object.transform.MatrixIn(parent.rect);
    placement.rect = object.transform.RectIn(parent.rect);
    placement.z += object.transform.position.z;
    placement.opacity *= object.opacity;

    const std::size_t first = placed.size();
    for (const auto& component : object.Components()) {
        const auto* visual = dynamic_cast<const Visual*>(component.get());
        if (!visual || !visual->IsEnabled()) continue;
        visual->Adjust(placement);
        placed.push_back({visual});
    }
    for (std::size_t i = first; i < placed.size(); ++i) placed[i].placement = placement;

    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Place(*child, placement, placed);
    }
}

auto Depth(const PlacedVisual& placed) {
    const std::optional<int>& order = placed.placement.sortingOrder;
    return std::tuple(order.value_or(0), order.has_value(), order ? 0 : -placed.placement.z);
}

}  // namespace

void ArrangeVisuals(ArrangeFor purpose, std::vector<PlacedVisual>& placed) {
    placed.clear();
    const Vec2 screen = Screen::Size();
    const Placement world{.clip = {0, 0, screen.x, screen.y}, .isForDrawing = purpose == ArrangeFor::Drawing};
    for (const SceneObject* root : Scene::Current().Roots()) {
        if (root->IsActiveSelf()) Place(*root, world, placed);
    }
    if (!std::ranges::is_sorted(placed, {}, Depth)) std::ranges::stable_sort(placed, {}, Depth);
}

}  // namespace glacet
