/// One card of the lobby's friends bar.
#pragma once

#include <cstdint>
#include <string>

namespace glacet {

struct RankData {
    /// A friend with their level and bonus, or a place in the ranking of one level.
    enum class DataType { User, Rank };

    DataType type = DataType::Rank;
    /// From 1; 0 for the player's card on a level that nobody has played.
    int rank = 0;
    std::string uid{};
    std::string userName{};
    int lv = 0;
    std::int64_t starPoint = 0;
    std::int64_t score = 0;
    /// The seconds until the friend's bonus, and the Unix time at which they are over.
    int waiting = 0;
    std::int64_t endTime = 0;
};

}  // namespace glacet
