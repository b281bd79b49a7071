/// The game's screen, in pixels. It does not follow the window, which only scales it.
#pragma once

#include "platform/core/Math.h"

namespace glacet::Screen {

int Width();
int Height();
Vec2 Size();
/// As when a phone is turned.
void Resize(int width, int height);

/// The part that no notch covers, from the lower left corner: all of it, less the `screen.safe_insets`
/// setting.
Rect SafeArea();
float Dpi();

}  // namespace glacet::Screen
