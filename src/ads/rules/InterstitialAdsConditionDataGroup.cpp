/*
 * Picks the rule for the player's level and tests it against the time and the plays since the last
 * reset. Loading counts as a reset, so a cooldown also runs from the moment the rules arrive.
 */
#include "ads/rules/InterstitialAdsConditionDataGroup.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace glacet {

InterstitialAdsConditionDataGroup::InterstitialAdsConditionDataGroup(
    std::vector<InterstitialAdsConditionData> conditionList)
    : _conditionList(std::move(conditionList)) {
    // The lookup's binary search needs ascending levels. Being stable, the sort lets the later of
    // two rules for the same level win.
    std::ranges::stable_sort(_conditionList, {}, &InterstitialAdsConditionData::GameLevel);
    Reset();
}

bool InterstitialAdsConditionDataGroup::IsAvailable(int level) const {
    const InterstitialAdsConditionData* rule = GetConditionData(level);
    if (!rule) return false;
    if (!NeedToCheckCooldown() && !NeedToCheckPlayCount()) return true;

    const double elapsed = static_cast<double>(Clock::Current().UnixMilliseconds() - _lastTimeWatched) / 1000;
    // Either condition is enough: with 180 seconds and 3 plays, 200 seconds after one play passes,
    // and so do 3 plays within a minute.
    return (NeedToCheckCooldown() && elapsed >= rule->CooldownSecs) ||
           (NeedToCheckPlayCount() && _currentPlayCount >= rule->PlayCountToShow);
}

const InterstitialAdsConditionData* InterstitialAdsConditionDataGroup::GetConditionData(int gameLevel) const {
    const auto above =
        std::ranges::upper_bound(_conditionList, gameLevel, {}, &InterstitialAdsConditionData::GameLevel);
    // For rules at 10 and 20, level 25 takes the one at 20, level 10 the one at 10, and level 9
    // has none.
    return above == _conditionList.begin() ? nullptr : &*std::prev(above);
}

bool InterstitialAdsConditionDataGroup::NeedToCheckPlayCount() const {
    return std::ranges::any_of(_conditionList, [](const auto& rule) { return rule.PlayCountToShow >= 0; });
}

bool InterstitialAdsConditionDataGroup::NeedToCheckCooldown() const {
    return std::ranges::any_of(_conditionList, [](const auto& rule) { return rule.CooldownSecs >= 0; });
}

void InterstitialAdsConditionDataGroup::Reset() {
    _currentPlayCount = 0;
    _lastTimeWatched = Clock::Current().UnixMilliseconds();
}

}  // namespace glacet
