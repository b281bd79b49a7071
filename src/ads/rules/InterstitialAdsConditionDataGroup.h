/// The interstitial rules of one login, with the level starts and the time since the last interstitial.
#pragma once

#include <cstdint>
#include <vector>

namespace glacet {

struct InterstitialAdsConditionData {
    /// The rule holds from this level of the player until the next rule's.
    int GameLevel = 0;
    int PlayCountToShow = 0;
    float CooldownSecs = 0;
};

class InterstitialAdsConditionDataGroup {
public:
    explicit InterstitialAdsConditionDataGroup(std::vector<InterstitialAdsConditionData> conditionList);

    /// Either check opens the gate. One that is negative in every rule is not made.
    [[nodiscard]] bool IsAvailable(int level) const;
    /// Null below the first rule.
    [[nodiscard]] const InterstitialAdsConditionData* GetConditionData(int gameLevel) const;
    [[nodiscard]] bool NeedToCheckPlayCount() const;
    [[nodiscard]] bool NeedToCheckCooldown() const;

    void Reset();
    void AddCurrentPlayCount() { ++_currentPlayCount; }

private:
    std::vector<InterstitialAdsConditionData> _conditionList;
    int _currentPlayCount = 0;
    /// In milliseconds since 1970.
    std::int64_t _lastTimeWatched = 0;
};

}  // namespace glacet
