/// What the engine, the pieces and the screens all need to know of the level being played.
#pragma once

#include <map>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

struct GAME_STATE {
    enum Code {
        GAME_LOAD,
        GAME_START,
        /// The goals are met, but the score is below the first star.
        GAME_FAIL_SCORE,
        GAME_CLEAR,
        GAME_QUIT,
        GAME_FAIL_SWITCH,
        GAME_FAIL_MOVE,
        GAME_FAIL_BOMB,
        GAME_LOBBY,
        GAME_LOGIN,
        GAME_LOGOUT,
        GAME_WAIT
    };

    Code CURRENT_STATE = GAME_LOAD;
    /// The cascades of this turn so far.
    int COMBO = 0;
    /// There is no level on the board.
    bool GAME_DESTORYED = true;
    /// How many effects the turn is waiting for. Only a `Hold` changes it.
    int HOLD_ENGINE = 0;
    /// Pieces were still moving at the last step.
    bool RUNNING_ENGINE = true;
    bool SHUFFLE_ON = false;

    /// A booster is armed.
    bool MAGIC_TOOL_ON = false;
    /// Whether the booster of each slot is in use.
    std::map<int, bool> MAGIC_TOOL_USD_Dic;
    int MAGIC_TOOL_COST = 0;
    /// A paid item is armed.
    bool HARD_CURRENCY_ON = false;

    /// Obstacles skip their turn.
    bool FREEZE_OBSTACLE = false;
    /// No new piece enters the board.
    bool BLOCK_NEW = false;

    bool ADDED_TURN = false;
    /// A continue offer is open, and the turn does not end.
    bool CONTINUE_ON = false;
    bool CONTINUED = false;
    int STAR_CNT = 0;
};
inline RuntimeLocal<struct GAME_STATE> GAME_STATE;

}  // namespace glacet
