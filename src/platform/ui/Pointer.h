/// Takes the finger and the wheel to the UI. A press goes to the nearest control at or above the topmost
/// thing that blocks touches; dragging along a scroll view takes the press away from that control.
#pragma once

#include "platform/core/Math.h"

namespace glacet {

class Control;
class SceneObject;

namespace Pointer {

/// The topmost object of any canvas that blocks touches at that point of the screen, or null.
SceneObject* TopmostAt(Vec2 point);
/// The control that a press there would reach, interactable or not, or null.
Control* ControlAt(Vec2 point);
/// Whether the finger, or the place where it last was, is over such an object.
bool IsOverUi();

/// Acts on this frame's input, once however often it is called. Every canvas calls it.
void Dispatch();

}  // namespace Pointer
}  // namespace glacet
