/*
 * Measures the screen and fits the 640 by 960 layout onto it by its tighter side.
 */
#include "board/data/Config.h"

#include "platform/device/Screen.h"

namespace glacet {

CONST_VALUE::CONST_VALUE()
    : Screen_width(Screen::Size().x),
      Screen_height(Screen::Size().y),
      screen_ratio(Screen_width / Screen_height),
      ScreenScale(screen_ratio < default_ratio ? Screen_width / defaultWidth : Screen_height / defaultHeight),
      SCREEN_WIDTH_RATIO(Screen_width / defaultWidth),
      SCREEN_HEIGHT_RATIO(Screen_height / defaultHeight) {}

// On 720 by 1280 the scale is 720 / 640 = 1.125, so `START_X` is 0, `START_Y` 280 and `GEM_Y2` 280
// - 720 = -440.
Config::Config()
    : START_X((CONST_VALUE->Screen_width - COL * GEM_WIDTH * CONST_VALUE->ScreenScale) / 2),
      START_Y((CONST_VALUE->Screen_height - ROW * GEM_HEIGHT * CONST_VALUE->ScreenScale) / 2),
      GEM_Y2(static_cast<int>(START_Y) -
             static_cast<int>(CONST_VALUE->ScreenScale * START_ROW * GEM_HEIGHT)) {}

}  // namespace glacet
