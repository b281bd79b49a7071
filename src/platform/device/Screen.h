/// The game's screen, in pixels. It does not follow the window, which only scales it. An app laid out
/// upright (the setting `screen.portrait_only`) has the middle of a display wider than tall as its screen.
#pragma once

#include "platform/core/Math.h"

namespace glacet::Screen {

int Width();
int Height();
Vec2 Size();
/// The whole of what the device shows, of which the screen is the middle or all.
Vec2 DisplaySize();
/// Of the display, as when a phone is turned.
void Resize(int width, int height);

/// The part that no notch covers, from the lower left corner: all of it, less the `screen.safe_insets`
/// setting.
Rect SafeArea();
float Dpi();

}  // namespace glacet::Screen
