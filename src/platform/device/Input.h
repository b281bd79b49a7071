/// The finger and the keys, as they stand for the whole of this frame. The window and the driver queue what
/// happens; each frame takes at most one change of the finger, so the shortest click is down for a frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace glacet::Input {

/// Where the finger is on the game's screen while it is down.
std::optional<Vec2> Touch();
bool TouchBegan();
bool TouchEnded();
/// Where the finger or the mouse last was, down or not.
Vec2 Pointer();
/// Notches that the wheel was turned away from the player.
float Wheel();

/// Keys go by the name on their cap: "Q", "Escape", "Return", "Backspace", "`".
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
const std::string& TypedText();

void QueueTouchDown(Vec2 position);
void QueuePointerMove(Vec2 position);
void QueueTouchUp();
void QueueWheel(float notches);
void QueueKey(std::string key, bool isDown);
void QueueText(std::string text);
/// Whether changes of the finger wait for later frames.
bool HasQueuedChanges();

/// The runtime calls this, ahead of everything else in a frame.
void BeginFrame();

}  // namespace glacet::Input
