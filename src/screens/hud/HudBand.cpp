/*
 * Fits a band into the room beside the board. Configure reads the layouts in the order in which
 * they are tried. Arrange then runs on enabling and in every LateUpdate, measures the room, and
 * does the rest only when the room has changed.
 */
#include "screens/hud/HudBand.h"

#include <algorithm>

#include "board/data/Config.h"
#include "platform/device/Screen.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

std::optional<Vec2> OptionalVector(const Properties& properties, std::string_view key) {
    return properties.Has(key) ? std::optional(properties.Vector(key)) : std::nullopt;
}

}  // namespace

void HudBand::Place::Apply() const {
    if (!target) return;
    Transform& transform = target->transform;
    // Both anchors get the same point, so that sizeDelta is the size itself. An attribute that was
    // left out keeps the target's value.
    if (anchor) transform.anchorMin = transform.anchorMax = *anchor;
    if (position) transform.position = AtDepth(*position, 0);
    if (size) transform.sizeDelta = *size;
}

void HudBand::Configure(const Properties& properties) {
    _edge = properties.Choice<Edge>("edge", {"top", "bottom"});
    _maxHeight = properties.Float("maxHeight", _maxHeight);
    for (const Properties& element : properties.Children()) {
        Layout layout{element.Float("height"), element.Float("minRoom"), {}};
        // Arrange divides by the height.
        if (layout.height <= 0) element.ReportMistake("a layout needs a height");
        for (const Properties& place : element.Children()) {
            layout.places.push_back({place.Object("target"), OptionalVector(place, "anchor"),
                                     OptionalVector(place, "pos"), OptionalVector(place, "size")});
            place.ReportUnreadAttributes();
        }
        element.ReportUnreadAttributes();
        _layouts.push_back(std::move(layout));
    }
}

Rect HudBand::Room() const {
    const SceneObject& parent = *Object().Parent();
    // START_Y is measured down from the top of the screen, while y here grows upwards.
    const float boardTop = Screen::Size().y - Config->START_Y;
    const float boardHeight = Config::ROW * Config::GEM_HEIGHT * CONST_VALUE->ScreenScale;
    const Vec2 boardEdge{0, _edge == Edge::Top ? boardTop : boardTop - boardHeight};
    const float edge = parent.LocalToWorld().Inverse().Apply(boardEdge).y;

    const Rect whole = parent.LocalRect();
    if (_edge == Edge::Top) return {whole.x, edge, whole.width, whole.Max().y - edge};
    return {whole.x, whole.y, whole.width, edge - whole.y};
}

void HudBand::Arrange() {
    if (!Object().Parent() || _layouts.empty()) return;
    const Rect room = Room();
    // A room without height is not remembered, so the next usable one is arranged.
    if (room.height <= 0 || std::exchange(_arrangedRoom, room) == room) return;

    const auto fits = [&room](const Layout& layout) { return room.height >= layout.minRoom; };
    // The search stops before the last layout, which thus applies when no other fits, whatever its
    // minRoom.
    const Layout& layout = *std::find_if(_layouts.begin(), _layouts.end() - 1, fits);
    for (const Place& place : layout.places) place.Apply();

    // A layout of height 300 in a room of 250 is scaled by 0.83, and never above 1.
    const float scale = std::min(1.0f, room.height / layout.height);
    Transform& transform = Object().transform;
    transform.scale = {scale, scale};
    // Dividing by the scale makes up for it: a room 600 wide at a scale of 0.5 needs a width of
    // 1200.
    transform.sizeDelta = {room.width / scale, std::min(room.height / scale, _maxHeight)};
    transform.position = AtDepth(room.Center() - transform.AnchorIn(Object().Parent()->LocalRect()), 0);
}

}  // namespace glacet
