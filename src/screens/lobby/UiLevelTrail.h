/// The winding path of the map. It fills its parent, whatever the screen's shape, and spreads the children of
/// `levelBall_List` evenly along a dotted curve. In a parent lower than `minHeight` all of it is drawn
/// smaller.
///
///     <UiLevelTrail dots="Dots" dot="Prefabs/UI/Lobby/TrailDot" dotSpacing="28"
///                   minHeight="560" padding="0 60 0 60" course="0.2 0  0.8 0.5  0.2 1"/>
///
/// The curve runs through the points of `course`, which are shares of the room inside the `padding`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class UiLevelTrail final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void LateUpdate() override;
    void Arrange(const Rect& area);
    void Place(const std::vector<Vec2>& dots);

    std::vector<Vec2> _course;
    std::vector<SceneObject*> _stops;
    SceneObject* _dots = nullptr;
    std::string _dotTemplate;
    float _dotSpacing = 1;
    float _minHeight = 1;
    Insets _padding;
    Vec2 _arrangedRoom;
};

}  // namespace glacet
