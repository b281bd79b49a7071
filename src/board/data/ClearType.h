/// The kinds of goal that a level can set.
#pragma once

#include <string_view>

namespace glacet {

enum class ClearType {
    Score = 1,
    Ice = 2,
    /// Break the pieces under an ice cover.
    Gem = 3,
    Collect = 4,
    BringDown = 5,
    /// The count of kinds, not a goal.
    Length = 6
};

constexpr std::string_view ToString(ClearType type) {
    switch (type) {
        case ClearType::Score: return "Score";
        case ClearType::Ice: return "Ice";
        case ClearType::Gem: return "Gem";
        case ClearType::Collect: return "Collect";
        case ClearType::BringDown: return "BringDown";
        case ClearType::Length: return "Length";
    }
    return "Unknown";
}

}  // namespace glacet
