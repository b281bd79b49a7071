/*
 * Copies the server's member record into the observable balances; rewards granted later are added
 * on top until the next `SetInfo` replaces the sums.
 */
#include "server/player/UserData.h"

#include "server/account/AuthMgr.h"
#include "server/records/PlayerRecords.h"

namespace glacet {

void UserData::SetInfo(const Member& info) {
    fb_name = info.FbFname;
    Uid = info.Uid;
    Mid = std::to_string(info.Mid);
    _level.Set(info.GameLevel);
    _coin.Set(info.Coin);
    _starPoint.Set(info.StarPoint);
    // The login type picks the gem balance, so it must be settled before this runs.
    _gem.Set(AuthMgr::IsFbLogin() ? info.FbCredit : info.Credit);
    LevelZone = static_cast<int>(info.LevelZone);
    rewardSec = info.UnixLifeRewardDate;
}

void UserData::SetReward(CurrencyType type, std::int64_t count) {
    if (type == CurrencyType::Gem) _gem.Set(Gem() + count);
    if (type == CurrencyType::Coin) _coin.Set(Coin() + count);
}

}  // namespace glacet
