/*
 * Runs an advertisement as a chain of callbacks: Watch raises the cover and shows the placement,
 * Claim asks for the reward, and End closes the chain. WatchAndGrant wraps the caller's callback
 * so that the balance changes before the caller hears of it. The callbacks are bound to app-wide
 * services, not to the screen that asked.
 */
#include "screens/rewarded/RewardedAd.h"

#include "ads/IAdvertisementManager.h"
#include "ads/offers/AdsDataMgr.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/ui/UiMgr.h"
#include "server/player/DataMgr.h"

namespace glacet::RewardedAd {
namespace {

using OmbrixAds::AdsDataMgr;

// Both ways out of Watch pass through here, so the cover comes off on each. The caller is told
// last, when it can open popups of its own without the cover.
template <class EndEvent>
void End(AdsEventType placement, Outcome outcome, const Action<Outcome>& onEnded) {
    CoreServices::GameEvent()->Fire(EndEvent{NameOf(placement)});
    CoreServices::Ui()->SetLoading(false);
    onEnded(outcome);
}

void Claim(AdsEventType placement, const Action<Outcome>& onEnded) {
    const auto onAnswered = [placement, onEnded](bool isAccepted, int, const auto&) {
        End<RewardAdsFinishedEvent>(placement, isAccepted ? Outcome::Claimed : Outcome::ClaimFailed, onEnded);
    };
    AdsDataMgr::Instance()->RequestAdsReward(placement, {CoreServices::Ui(), onAnswered});
}

void Grant(AdsEventType placement, CurrencyType currency) {
    const auto reward = AdsDataMgr::Instance()->GetAdsRewardData(placement);
    // An offer without a reward, or with a quantity of zero or less, leaves the balance alone.
    if (reward && reward->Quantity > 0) CoreServices::Data()->User.SetReward(currency, reward->Quantity);
}

}  // namespace

void Watch(AdsEventType placement, int level, Action<Outcome> onEnded) {
    CoreServices::Ui()->SetLoading(true);
    CoreServices::GameEvent()->Fire(RewardAdsImpressionEvent{NameOf(placement), level});
    const auto onShown = [placement, onEnded = std::move(onEnded)](bool success, bool, Ombrix::Ads::AdType) {
        if (!success) return End<RewardAdsCanceledEvent>(placement, Outcome::NotWatched, onEnded);
        Claim(placement, onEnded);
    };
    CoreServices::AdvertisementManager()->Show(placement, {CoreServices::Ui(), onShown});
}

void WatchAndGrant(AdsEventType placement, CurrencyType currency, Action<Outcome> onEnded, int level) {
    const auto onWatched = [placement, currency, onEnded = std::move(onEnded)](Outcome outcome) {
        // Nothing was earned, so the caller hears at once, with neither the delay nor a grant.
        if (outcome == Outcome::NotWatched) return onEnded(outcome);
        After(CoreServices::Data(), Seconds(kRewardDelay), [placement, currency, onEnded, outcome] {
            Grant(placement, currency);
            onEnded(outcome);
        });
    };
    Watch(placement, level, {CoreServices::Data(), onWatched});
}

}  // namespace glacet::RewardedAd
