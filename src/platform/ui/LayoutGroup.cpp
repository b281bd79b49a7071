/*
 * Cuts the active children into rows, measures them, and then places them from the top row down,
 * left to right. A column is handled as rows of one child, and a row as one line of all of them.
 * The object's own size is settled between measuring and placing, as the places depend on it.
 */
#include "platform/ui/LayoutGroup.h"

#include <cmath>
#include <span>

#include "platform/render/TextLayout.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

using Row = std::span<SceneObject* const>;

Vec2 RoomFor(const SceneObject& child) {
    const Vec2 scale = child.transform.scale;
    return child.LocalRect().Size() * Vec2{std::abs(scale.x), std::abs(scale.y)};
}

Vec2 RoomFor(Row row, float gap) {
    // Starts one gap short, as the loop adds a gap for every child: three children 10 wide with a
    // gap of 5 take -5 + 3 * 15 = 40.
    Vec2 room{-gap, 0};
    for (const SceneObject* child : row) {
        const Vec2 size = RoomFor(*child);
        room = {room.x + gap + size.x, std::max(room.y, size.y)};
    }
    return room;
}

}  // namespace

void LayoutGroup::Configure(const Properties& properties) {
    direction = properties.Choice<Direction>("direction", {"row", "column", "grid"});
    spacing = properties.Vector("spacing");
    columns = properties.Int("columns", columns);
    align = ReadAlign(properties);
    padding = properties.Edges("padding");
    fitsContent = properties.Bool("fitsContent");
}

void LayoutGroup::Arrange() {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    std::size_t perRow = direction == Direction::Row ? children.size() : 1;
    // At least 1, since a step of 0 would keep the loop below from ending.
    if (direction == Direction::Grid) perRow = std::max(columns, 1);

    // Views into `children`, which must not change while they are in use.
    std::vector<Row> rows;
    Vec2 content;
    for (std::size_t first = 0; first < children.size(); first += perRow) {
        const Row row = rows.emplace_back(&children[first], std::min(perRow, children.size() - first));
        const Vec2 room = RoomFor(row, spacing.x);
        content = {std::max(content.x, room.x), content.y + room.y + (first > 0 ? spacing.y : 0)};
    }

    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    Transform& own = Object().transform;
    // Where the anchors meet, `sizeDelta` is the size itself. This must come before `LocalRect` is
    // read below.
    if (fitsContent && own.anchorMin.x == own.anchorMax.x) own.sizeDelta.x = content.x + margins.x;
    if (fitsContent && own.anchorMin.y == own.anchorMax.y) own.sizeDelta.y = content.y + margins.y;

    const Rect box = Object().LocalRect();
    const Vec2 corner = box.Min() + Vec2{padding.left, padding.bottom};
    const Vec2 inner = box.Size() - margins;
    const Vec2 share = ShareOf(align);
    // With 300 of inner height, 100 of content, a share of 0.5 and the corner at 0, the top is at
    // 200.
    float top = corner.y + (inner.y - content.y) * share.y + content.y;
    for (const Row row : rows) {
        const Vec2 room = RoomFor(row, spacing.x);
        // Each row is aligned by itself, so a short last row does not keep to the columns above
        // it.
        float left = corner.x + (inner.x - room.x) * share.x;
        for (SceneObject* child : row) {
            const Vec2 size = RoomFor(*child);
            const Vec2 childCorner{left, top - room.y + (room.y - size.y) * share.y};
            Transform& transform = child->transform;
            transform.position =
                AtDepth(childCorner + size * transform.pivot - transform.AnchorIn(box), transform.position.z);
            left += size.x + spacing.x;
        }
        top -= room.y + spacing.y;
    }
}

}  // namespace glacet
