/// The server's rule for a format that simply comes on at a certain level of the player.
#pragma once

namespace glacet {

struct LevelCondition {
    static constexpr int kDefaultLevel = 10;

    template <class PacketData>
    static LevelCondition Of(const PacketData& packetData) {
        return {packetData.on_off == 1, packetData.user_level};
    }

    [[nodiscard]] bool IsAvailable(int level) const { return IsActive && level >= GameLevel; }

    bool IsActive = true;
    int GameLevel = kDefaultLevel;
};

using BannerConditionData = LevelCondition;
using MRECConditionData = LevelCondition;

}  // namespace glacet
