/// A component that has a say in the picture: it draws, catches the finger, or changes how its object and
/// everything below it are shown. Nothing here runs unless a frame is drawn or a touch is looked up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

class Painter;

/// Where and how an object is shown. Its children start from the same.
struct Placement {
    Affine toWorld;
    /// In the object's own space.
    Rect rect;
    /// In the world.
    Rect clip;
    float z = 0;
    float opacity = 1;
    /// Nothing outside a canvas.
    std::optional<int> sortingOrder;
    bool isGrey = false;
    /// False while a touch is looked up: what is only for show must not move the place to press.
    bool isForDrawing = true;
};

class Visual : public Component {
public:
    Visual() : Component(true) {}

    virtual void Adjust(Placement&) const {}
    virtual void Draw(Painter&) const {}

    /// Whether a finger inside the object's rectangle stops here. It counts only in a canvas.
    bool blocksTouches = false;
};

struct PlacedVisual {
    const Visual* visual = nullptr;
    Placement placement;
};

enum class ArrangeFor { Drawing, Touching };

/// Replaces `placed` with the scene's active visuals, from back to front.
void ArrangeVisuals(ArrangeFor purpose, std::vector<PlacedVisual>& placed);

/// The scene's active visuals as they are placed for drawing, arranged again for each frame. A frame's
/// depths nearly always come in the same order as the last frame's, which is far cheaper to check than to
/// sort them again.
class DrawingOrder {
public:
    /// Places the scene's active visuals again.
    void Arrange();

    /// From back to front, as `ArrangeVisuals` gives them.
    [[nodiscard]] auto BackToFront() const {
        return _order |
               std::views::transform([this](std::uint32_t at) -> const PlacedVisual& { return _placed[at]; });
    }

private:
    /// In the order of the scene.
    std::vector<PlacedVisual> _placed;
    /// Indices into `_placed`, from back to front.
    std::vector<std::uint32_t> _order;
};

/// The frontmost of the scene's active visuals, as they are placed for a touch, that `isWanted` accepts, or
/// null. Cheaper than arranging them all: nothing is kept or sorted.
const Visual* FrontmostVisual(const std::function<bool(const PlacedVisual&)>& isWanted);

}  // namespace glacet
