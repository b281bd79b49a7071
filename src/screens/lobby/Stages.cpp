/*
 * Answers questions about stages, their gates and their star keys from the player's data and the
 * catalogue, and keeps no state of its own.
 */
#include "screens/lobby/Stages.h"

#include <algorithm>
#include <string>

#include "framework/app/CoreServices.h"
#include "server/player/DataMgr.h"

namespace glacet::Stages {

bool IsGateOpenTo(int stage) {
    return FindIn(CoreServices::Data()->TboxOpenHistoryDic, stage) != nullptr;
}

bool IsGateAhead(int stage) {
    const UserData& user = CoreServices::Data()->User;
    return stage > 1 && StageData::IsLastStageGameLv(user.Level() - 1) && user.LevelZone == stage &&
           !IsGateOpenTo(stage);
}

// For stage 2 with one earlier key the id is (2 - 1) * 3 + 1 + 1 = 5, and the entry is sought by
// the text "5".
const Starkey* FindStarkey(int stage, int earlierKeys) {
    const KeyedList<Starkey>* keys = FindIn(CoreServices::Data()->StarkeyDic, stage);
    if (!keys) return nullptr;
    // The keys are numbered through all the stages.
    const std::string id = std::to_string((stage - 1) * kKeysPerGate + earlierKeys + 1);
    const auto key = std::ranges::find(*keys, id, &KeyedList<Starkey>::value_type::first);
    return key == keys->end() ? nullptr : &key->second;
}

}  // namespace glacet::Stages
