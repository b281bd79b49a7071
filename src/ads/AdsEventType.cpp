/*
 * Turns a placement into its name by using the enum's value as an index into a table.
 */
#include "ads/AdsEventType.h"

#include <array>

namespace glacet {

std::string NameOf(AdsEventType placement) {
    // Must keep the order of the enum: LEVEL_CLEAR is 1 and takes the second entry.
    static constexpr std::array kNames{
        "INTERSTITIAL_OLD",  "LEVEL_CLEAR",    "LEVEL_FAIL",  "DAILY_JACKPOT",    "GEM_STORE",
        "COIN_STORE",        "LEVEL_START",    "ITEM_INGAME", "OPTION_LOBBY",     "OPTION_INGAME",
        "HELP_FRIENDS",      "MESSAGE_CENTER", "LIFE_STORE",  "LEVEL_START_MOVE", "INGAME_CONTINUE_MOVE",
        "INTERSTITIAL_QUIT", "COMMON_MREC",    "INTERSTITIAL"};
    // A negative value turns into a huge index, so one comparison covers both ends. The value 18
    // gives "18".
    const auto index = static_cast<std::size_t>(placement);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(placement));
}

}  // namespace glacet
