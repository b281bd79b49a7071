/// The flow behind every offer of a reward for an advertisement. It runs to its end, and takes the loading
/// cover off again, also when the screen that began it has closed.
#pragma once

#include "ads/AdsEventType.h"
#include "framework/app/AnalyticsEvents.h"
#include "platform/reactive/Event.h"

namespace glacet {

enum class CurrencyType;

namespace RewardedAd {

/// From the claim's answer to the reward, which lets the advertisement and the cover get out of the way.
inline constexpr double kRewardDelay = 0.2;

enum class Outcome { NotWatched, ClaimFailed, Claimed };

/// Covers the screen, shows the placement, claims its reward if it was watched to the end, and tells
/// analytics.
void Watch(AdsEventType placement, int level, Action<Outcome> onEnded);

/// The same, and then adds the offer's first reward to the player's gems or coins, even if the claim failed.
void WatchAndGrant(AdsEventType placement, CurrencyType currency, Action<Outcome> onEnded,
                   int level = RewardAdsImpressionEvent::kNoLevel);

}  // namespace RewardedAd
}  // namespace glacet
