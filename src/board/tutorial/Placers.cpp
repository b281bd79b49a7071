/*
 * Turns places on the board or on a canvas into positions and scales for the tutorial's objects.
 * OnBoard and OnElement place themselves again on each late update, while OnCell is set once and
 * relies on its parent to move it.
 */
#include "board/tutorial/Placers.h"

#include <cmath>
#include <numbers>

#include "board/tutorial/TutorialScreen.h"
#include "board/view/t_util.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

constexpr Vec2 kBoardMiddle =
    Vec2{Config::COL, Config::ROW} * Vec2{Config::GEM_WIDTH, Config::GEM_HEIGHT} / 2;

void PlaceInWorld(SceneObject& object, Vec2 position, float scale) {
    const float outerScale = object.Parent() ? object.Parent()->WorldScale().x : 1;
    // A parent scaled to nothing would make the division below meaningless, so the object keeps
    // its place. Under a parent of scale 0.5, a wanted scale of 1 becomes a local 2.
    if (outerScale <= 0) return;
    object.transform.scale = Vec2{scale, scale} / outerScale;
    object.SetWorldPosition(AtDepth(position, 0));
}

Vec2 ReadCellCentre(const Properties& properties, std::string_view key) {
    const Vec2 numbers = properties.Vector(key);
    // The row comes first, so "11 4" puts 11 in x and 4 in y.
    const Cell cell{static_cast<int>(numbers.x), static_cast<int>(numbers.y)};
    if (!cell.IsVisible()) properties.ReportMistake("a cell is a row from 8 to 15 and a column from 0 to 7");
    // Measured from the middle of the board. The sign of y is turned because cells count downwards
    // and the scene upwards.
    return {static_cast<float>(cell.X()) - kBoardMiddle.x, kBoardMiddle.y - static_cast<float>(cell.Y())};
}

}  // namespace

void OnBoard::Place() const {
    PlaceInWorld(Object(), t_util::ToScreen(kBoardMiddle.x, kBoardMiddle.y), CONST_VALUE->ScreenScale);
}

void OnCell::Configure(const Properties& properties) {
    const Vec2 centre = ReadCellCentre(properties, "cell");
    Object().transform.position = AtDepth(centre, 0);
    if (!properties.Has("towards")) return;

    constexpr float kDegreesInRadian = 180 / std::numbers::pi_v<float>;
    const Vec2 way = ReadCellCentre(properties, "towards") - centre;
    // From "11 4" towards "11 3" the way points left, which gives 180 degrees. The upright object
    // is turned by as much the other way.
    const float degrees = std::atan2(way.y, way.x) * kDegreesInRadian;
    Object().transform.rotation = degrees;
    if (SceneObject* upright = properties.OptionalObject("upright")) upright->transform.rotation -= degrees;
}

void OnElement::Configure(const Properties& properties) {
    const TutorialScreen* screen = TutorialScreen::Instance();
    const TutorialItem* step = screen ? screen->CurrentItem() : nullptr;
    // The spotlight is looked up only here, so a later step does not change the target.
    if (properties.Bool("spotlight") && step && !step->Spots().empty()) Follow(step->Spots().front());
}

void OnElement::Follow(SceneObject* target) {
    _target = target;
    Place();
}

void OnElement::Place() const {
    if (_target) PlaceInWorld(Object(), _target->WorldRect().Center(), _target->WorldScale().x);
}

}  // namespace glacet
