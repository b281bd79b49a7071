/// Components that keep the tutorial's spotlights and pictures on what they point at, whatever the screen and
/// the banner do to the layout.
#pragma once

#include "platform/scene/SceneObject.h"

namespace glacet {

/// Stays on the middle of the board, at the board's scale: its children are placed in board units.
class OnBoard final : public Component {
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    void Place() const;
};

/// Puts a child of an `OnBoard` on the cell of that row and column. With `towards` it is turned so that its x
/// axis points at that cell, and the object named by `upright` is turned back.
///
///     <OnCell cell="11 4" towards="11 3" upright="Hand"/>
class OnCell final : public Component {
public:
    void Configure(const Properties& properties) override;
};

/// Stays on an element of any canvas, at that element's scale. With `spotlight="true"` the element is the
/// first spotlight of the step that is showing.
class OnElement final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// Null leaves the object where it is.
    void Follow(SceneObject* target);

private:
    void LateUpdate() override { Place(); }
    void Place() const;

    Handle<SceneObject> _target;
};

}  // namespace glacet
