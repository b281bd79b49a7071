/// Lines its object's active children up, at their own sizes, whenever a frame ends.
///
///     <LayoutGroup direction="row" spacing="0" columns="1" align="center" padding="0" fitsContent="false"/>
///
/// `direction` is `row`, `column` (downwards) or `grid` (rows of `columns` children). `spacing` is one
/// number, or x and y. `align` takes the same words as a text's. With `fitsContent` the object takes the size
/// of what is in it, along the axes on which it is not stretched.
#pragma once

#include "platform/render/TextStyle.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

class LayoutGroup final : public Component {
public:
    enum class Direction { Row, Column, Grid };

    void Configure(const Properties& properties) override;
    /// For those who need the children's places before the frame ends.
    void Arrange();

    Direction direction = Direction::Row;
    Vec2 spacing;
    int columns = 1;
    TextAlign align = TextAlign::Center;
    Insets padding;
    bool fitsContent = false;

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace glacet
