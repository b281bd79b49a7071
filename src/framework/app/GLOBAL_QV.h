/// The flags that the board, the tutorial and the screens share. Each owner sets and clears its own.
#pragma once

#include <cstdint>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

struct GlobalFlags {
    /// The player's level, for the board's unlock checks.
    int max_level = 1;
    /// A level-flow popup or a tutorial is due or showing; makes the end of a level run once.
    bool bShowpopup = false;
    /// How many touches of the board are being handled in this turn.
    int isTouchGem = 0;
    /// A wildcard is at work, and the board takes no taps.
    bool isWildGo = false;

    /// A tutorial step is showing. Each step's own flag is set while it waits for its action.
    bool isTutorial = false;
    bool isTutorialLvl1 = false;
    bool isTutorialLvl2_1 = false;
    bool isTutorialLvl2_2 = false;
    bool isTutorialLvl4_1 = false;
    bool isTutorialLvl5_1 = false;
    bool isTutorialLvl5_2 = false;
    bool isTutorialLvl6_3 = false;
    bool isTutorialLvl6_4 = false;
    bool isTutorialLvl8_1 = false;
    bool isTutorialLvl10_1 = false;
    bool isTutorialLvl14_1 = false;
    bool isTutorialLvl14_2 = false;
    bool isTutorialLvl19_1 = false;
    bool isTutorialLvl19_2 = false;
    bool isTutorialLvl19_3 = false;
    bool isTutorialLvl23_1 = false;
    bool isTutorialLvl23_2 = false;
    bool isTutorialLvl27_1 = false;
    bool isTutorialLvl27_2 = false;
    bool isTutorialLvl27_3 = false;

    /// The older life timer: when it refills and when it was last read (seconds since 1970), and the
    /// seconds between the two.
    std::int64_t curtime = 0;
    std::int64_t nowtime = 0;
    std::int64_t remaintime = 0;
};

inline RuntimeLocal<GlobalFlags> GLOBAL_QV;

}  // namespace glacet
