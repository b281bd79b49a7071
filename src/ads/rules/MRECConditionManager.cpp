/*
 * Each load replaces the whole rule, while payment is read afresh on each call; until the first
 * load the rule is on from level 10.
 */
#include "ads/rules/MRECConditionManager.h"

#include "server/player/DataMgr.h"
#include "server/records/PlacementRecords.h"

namespace glacet {

void MRECConditionManager::LoadData(const PacketDataMRECAd& packetData) {
    _conditionData = MRECConditionData::Of(packetData);
}

bool MRECConditionManager::IsAvailable(int level) const {
    return !DataMgr::Instance()->IsPaidUser && _conditionData.IsAvailable(level);
}

}  // namespace glacet
