/// The ids by which the board knows store items, and the switches that owning one throws.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

struct SHOP {
    // Item type ids.
    static constexpr std::string_view SHOP_TYPE = "1";
    /// The boosters.
    static constexpr std::string_view MINI_TYPE = "2";
    static constexpr std::string_view LIFE_TYPE = "3";
    static constexpr std::string_view COIN_TYPE = "4";

    // Item ids.
    static constexpr std::string_view NEXT_BLOCK = "14";
    static constexpr std::string_view EXTRA_TURN = "15";
    static constexpr std::string_view EXTRA_SLOT = "27";
    static constexpr std::string_view MORE_ENERGY = "16";
    static constexpr std::string_view ONEDAY_ENERGY = "17";
    static constexpr std::string_view INFINITE_ENERGY = "18";
    static constexpr std::string_view FILL_UP_ENERGY = "19";

    // The codes of the paid items.
    static constexpr std::string_view INGAME_UFO = "H1";
    static constexpr std::string_view INGAME_HAMMER = "H2";
    static constexpr std::string_view INGAME_WHIRLWIND = "H3";
    static constexpr std::string_view INGAME_NET = "H4";
    static constexpr std::string_view INGAME_DROPPER = "H5";

    static constexpr int EXTRA_TURN_AMOUNT = 5;
    /// The level that opens each booster slot.
    static constexpr std::array ITEM_UNLOCK_LEVEL{6, 8, 10, 15};

    /// Pieces in the hidden rows are not hidden.
    bool NEXT_BLOCK_ON = false;
    /// Levels start with `EXTRA_TURN_AMOUNT` more moves.
    bool EXTRA_TURN_ON = false;
    bool MORE_ENERGY_ON = false;
    bool ONEDAY_ENERGY_ON = false;
    bool INFINITE_ENERGY_ON = false;
    bool EXTRA_SLOT_ON = false;
    int ONEDAY_LIFE_LEFT = 0;
};
inline RuntimeLocal<struct SHOP> SHOP;

/// The names of the paid items, as analytics knows them.
namespace ItemType {
inline constexpr std::string_view InGameItem1 = "Dropper";
inline constexpr std::string_view InGameItem2 = "Hammer";
inline constexpr std::string_view InGameItem3 = "Net";
inline constexpr std::string_view InGameItem4 = "UFO";
inline constexpr std::string_view InGameItem5 = "Whirlwind";
}  // namespace ItemType

}  // namespace glacet
