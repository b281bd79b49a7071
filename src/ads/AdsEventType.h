/// The places where the game asks for an advertisement. Each value is also the id of its offer in the ad
/// catalogue, which says what format the place gets.
#pragma once

#include <string>

namespace glacet {

enum class AdsEventType {
    INTERSTITIAL_OLD,
    LEVEL_CLEAR,
    LEVEL_FAIL,
    DAILY_JACKPOT,
    GEM_STORE,
    COIN_STORE,
    LEVEL_START,
    ITEM_INGAME,
    OPTION_LOBBY,
    OPTION_INGAME,
    HELP_FRIENDS,
    MESSAGE_CENTER,
    LIFE_STORE,
    LEVEL_START_MOVE,
    INGAME_CONTINUE_MOVE,
    INTERSTITIAL_QUIT,
    COMMON_MREC,
    INTERSTITIAL,
};

/// The number, for an id that has no name.
std::string NameOf(AdsEventType placement);

}  // namespace glacet
