/// Whether a medium rectangle may show: the server's rule, and never to a player who has paid. Bound in the
/// container by its interface.
#pragma once

#include "ads/rules/LevelCondition.h"

namespace glacet {

struct PacketDataMRECAd;

class IMRECConditionManager {
public:
    virtual ~IMRECConditionManager() = default;

    virtual void LoadData(const PacketDataMRECAd& packetData) = 0;
    [[nodiscard]] virtual bool IsAvailable(int level) const = 0;
};

class MRECConditionManager final : public IMRECConditionManager {
public:
    void LoadData(const PacketDataMRECAd& packetData) override;
    [[nodiscard]] bool IsAvailable(int level) const override;

private:
    MRECConditionData _conditionData;
};

}  // namespace glacet
