/*
 * The names are found by index, so they must keep the enum's order: `Lobby` is 3.
 */
#include "framework/app/states/State.h"

#include <array>

namespace glacet {

std::string_view NameOf(State state) {
    static constexpr std::array kNames{"None", "Start", "Title", "Lobby", "Play"};
    return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace glacet
