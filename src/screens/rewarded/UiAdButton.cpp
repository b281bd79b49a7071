/*
 * Turns a click into one run of the advertisement flow and one report to the subscribers.
 * Configure finds the parts, Init sets the placement and the currency that later calls rely on,
 * and Clk_ViewAds hands both to RewardedAd, which comes back through Report. The button is
 * disabled in between, so a second click cannot start another run.
 */
#include "screens/rewarded/UiAdButton.h"

#include <algorithm>

#include "ads/offers/AdsDataMgr.h"
#include "framework/app/CoreServices.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/rewarded/RewardedAd.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

using OmbrixAds::AdsDataMgr;

/// The catalogue may name any number, and the board counts in an `int`.
constexpr std::int64_t kMostExtraMoves = 999;

/// Empty where the template's picture stays.
std::string_view IconOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gem: return "Icon_gem";
        case CurrencyType::Life: return "Icon_heart";
        case CurrencyType::Coin: return "Icon_coin";
        default: return {};
    }
}

int LevelBeingPlayed() {
    const auto& level = CoreServices::Data()->CurrentLevelData;
    // Falls back to the "no level" value both when no level is loaded and when its name is not a
    // number.
    return (level ? ParseInt(level->game_level) : std::nullopt).value_or(RewardAdsImpressionEvent::kNoLevel);
}

}  // namespace

int UiAdButton::AdReward::Moves() const {
    // Clamped as 64 bits before the cast, so a huge quantity cannot overflow the `int`: 5000 gives
    // 999, -3 gives 0, and a missing reward gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(Reward ? Reward->Quantity : 0, 0, kMostExtraMoves));
}

void UiAdButton::Configure(const Properties& properties) {
    _reward_Image = properties.OptionalRef<Image>("AdReward_Image");
    _rewardCnt_Text = properties.OptionalRef<Text>("AdRewardCnt_Text");
    _msg_Text = properties.OptionalRef<Text>("AdMsg_Text");
    _adButton = Object().GetComponentInChildren<Button>();
    // Without a button there is nothing to connect, so the mistake is reported and no click
    // handler is added.
    if (!_adButton) return properties.ReportMistake("has no button");
    _adButton->OnClick.Add(this, &UiAdButton::Clk_ViewAds);
}

void UiAdButton::Init(const std::string& msg, CurrencyType currency, AdsEventType adEventType) {
    _currency = currency;
    _adsId = adEventType;
    if (_reward_Image && !IconOf(currency).empty()) _reward_Image->SetSprite(IconOf(currency));
    if (_rewardCnt_Text)
        _rewardCnt_Text->text = WithThousands(AdsDataMgr::Instance()->GetAdsRewardCnt(_adsId));
    if (_msg_Text) _msg_Text->text = msg;
    // Asked after `_adsId` is set, because IsAvailable looks up that placement. Configure must
    // have found the button by now.
    _adButton->SetInteractable(IsAvailable());
}

void UiAdButton::ActivateButtonIfAdsEnable() {
    Object().SetActive(IsAvailable());
}

void UiAdButton::Clk_ViewAds() {
    _isBusy = true;
    _adButton->SetInteractable(false);
    RewardedAd::WatchAndGrant(_adsId, _currency, {this, &UiAdButton::Report}, LevelBeingPlayed());
}

void UiAdButton::Report(RewardedAd::Outcome outcome) {
    using enum RewardedAd::Outcome;
    // Cleared before the subscribers are told, so that one of them asking IsBusy finds the run
    // over.
    _isBusy = false;
    // A failed claim still counts as a success here, since the advertisement was watched;
    // `IsClaimed` carries the difference.
    const bool isSuccess = outcome != NotWatched;
    if (isSuccess) _adButton->SetInteractable(IsAvailable());
    _rxViewAds.OnNext({.IsSuccess = isSuccess,
                       .Reward = AdsDataMgr::Instance()->GetAdsRewardData(_adsId),
                       .IsClaimed = outcome == Claimed});
    // After an unfinished viewing the button comes back without asking for availability again.
    if (!isSuccess) _adButton->SetInteractable(true);
}

bool UiAdButton::IsAvailable() const {
    return AdsDataMgr::Instance()->IsAdsAvailable(_adsId);
}

}  // namespace glacet
