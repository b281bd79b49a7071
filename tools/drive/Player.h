/// The driver's hands and its patience: what commands are made of. Each of these runs frames.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace glacet::Driver {

/// Gives whether the condition came true within that much time.
bool RunUntil(const std::function<bool()>& condition, double seconds);

/// Lets a chain of requests and a scene load come to their end. A reply that is being held back is not waited
/// for.
void Settle();

/// A finger down for one frame at a point of the world, and up again.
void Tap(Vec2 point);
/// The finger down at `from`, moved to `to` over a few frames, and up there.
void Drag(Vec2 from, Vec2 to);
void PressKey(const std::string& key);
void TypeText(std::string text);

/// Taps the centre of the topmost visible element of that name, once it has stopped sliding. Throws
/// `CommandError` if it is missing, disabled or covered.
void Click(const std::string& name);

}  // namespace glacet::Driver
