/// The board's geometry and score values, and how the board is scaled onto the screen.
///
/// Like the other shared definitions, each name here is both a type and the one value of that type: constants
/// are reached through the first (`Config::ROW`), and what belongs to one run through the second
/// (`Config->START_Y`).
#pragma once

#include <string>
#include <vector>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

/// The screen is measured once, when this is first touched.
struct CONST_VALUE {
    CONST_VALUE();

    static constexpr float defaultWidth = 640;
    static constexpr float defaultHeight = 960;
    static constexpr float default_ratio = defaultWidth / defaultHeight;
    static constexpr int life_time_tick = 1200;
    static constexpr float TOP_BAR = 64;
    static constexpr float GAMESTAGE_X = 0;
    static constexpr float FIX_X = 0;
    static constexpr float FIX_Y = 0;

    /// Tutorials show whatever the level reached and the items owned.
    bool TEST_TUTORIAL = false;
    bool N_DEBUG_MODE = true;
    bool M_DEBUG_MODE = false;
    bool F_DEBUG_MODE = false;
    bool L_DEBUG_MODE = false;
    bool USEITEM = false;

    float Screen_width;
    float Screen_height;
    float screen_ratio;
    /// Screen pixels to a board unit.
    float ScreenScale;
    float SCREEN_WIDTH_RATIO;
    float SCREEN_HEIGHT_RATIO;

    /// The colours drawn for the level's collect goal, in goal order.
    std::vector<std::string> MissionParam;
};
inline RuntimeLocal<struct CONST_VALUE> CONST_VALUE;

struct Config {
    Config();

    static constexpr int ROW = 8;
    static constexpr int COL = 8;
    /// The hidden rows above the board, in which new pieces wait; so also the first visible row.
    static constexpr int START_ROW = 8;
    static constexpr int GEM_WIDTH = 80;
    static constexpr int GEM_HEIGHT = 80;
    static constexpr int GEM_X = 0;
    static constexpr int GEM_Y = -480;

    static constexpr int SCORE_BASIC = 20;
    /// Added to every cleared piece once for each cascade so far.
    static constexpr int SCORE_COMBO = 60;
    static constexpr int SCORE_LINE_BOMB = 100;
    static constexpr int SCORE_CROSS = 200;
    static constexpr int SCORE_COLOR_BOMB = 200;
    static constexpr int SCORE_ICE = 1000;
    static constexpr int SCORE_MOVE = 500;
    static constexpr int SCORE_COMBINE = 500;
    static constexpr int SCORE_BRINGDOWN = 5000;

    /// In pixels, from the left of the screen to the board.
    float START_X;
    /// In pixels, from the top of the screen to the board. A banner makes it smaller.
    float START_Y;
    /// The same to the top of the hidden rows, without a banner.
    int GEM_Y2;

    /// The next killer whale to go takes its gem along.
    bool isKillerWhaleFlag = false;
    /// The pieces' places have to be checked when the board next settles.
    bool isSuffleFlag = false;
};
inline RuntimeLocal<struct Config> Config;

}  // namespace glacet
