/// The signed-in player as the screens see them. `DataMgr` owns the one instance. Each balance gives a new
/// subscriber its value at once, and then every change.
#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/Observable.h"
#include "server/player/CurrencyType.h"

namespace glacet {

struct Member;

class UserData {
public:
    /// Takes the "member" of a reply.
    void SetInfo(const Member& info);
    /// Adds gems or coins that were granted on the client; any other kind is ignored.
    void SetReward(CurrencyType type, std::int64_t count);

    [[nodiscard]] int Level() const { return _level.Value(); }
    [[nodiscard]] std::int64_t Coin() const { return _coin.Value(); }
    [[nodiscard]] std::int64_t Gem() const { return _gem.Value(); }
    /// The stars collected.
    [[nodiscard]] std::int64_t StartPoint() const { return _starPoint.Value(); }

    Observable<int>& LevelAsObservable() { return _level; }
    Observable<std::int64_t>& CoinAsObservable() { return _coin; }
    Observable<std::int64_t>& GemAsObservable() { return _gem; }
    Observable<std::int64_t>& StarPointAsObservable() { return _starPoint; }

    std::string Uid;
    std::string Mid;
    std::string fb_name;
    /// The stage reached.
    int LevelZone = 0;
    /// The Unix time of the last life reward.
    std::int64_t rewardSec = 0;

private:
    ReactiveProperty<int> _level;
    ReactiveProperty<std::int64_t> _coin;
    ReactiveProperty<std::int64_t> _gem;
    ReactiveProperty<std::int64_t> _starPoint;
};

}  // namespace glacet
