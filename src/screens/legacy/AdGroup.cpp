/*
 * Runs one offer from button to reward. Init stores the placement and callback and fills in the
 * amount, icon and availability; a click then checks availability again, shows the advertisement
 * and hands the outcome to the callback after a delay. Configure has to come first, as it fetches
 * the button and icon that Init uses.
 */
#include "screens/legacy/AdGroup.h"

#include "ads/offers/AdsDataMgr.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/rewarded/RewardedAd.h"

namespace glacet {

using OmbrixAds::AdsDataMgr;

void AdGroup::Configure(const Properties& properties) {
    _ad_btn = properties.Ref<Button>("ad_btn");
    _reward_spr = properties.Ref<SpriteRenderer>("reward_spr");
    _rewardCnt_Label = properties.OptionalRef<Text>("rewardCnt_Label");
    _adsLock_Go = properties.OptionalObject("adsLock_Go");
    if (_ad_btn) _ad_btn->OnClick.Add(this, &AdGroup::Clk_Ads);
}

void AdGroup::Init(AdsEventType adsType, AreaType area, RewardType reward, Callback callback) {
    adsId = adsType;
    _callBack = std::move(callback);
    // Cleared on each Init, so a click handler has to be assigned after it.
    callback_Click = {};
    SetMsg(area, AdsDataMgr::Instance()->GetAdsRewardCnt(adsType));
    SetReward(reward);
    isEnable = true;
    SetEnableBtn(AdsDataMgr::Instance()->IsAdsAvailable(adsType));
}

void AdGroup::SetMsg(AreaType area, std::int64_t cnt) {
    // In the three level popups a count of 5 reads "x5"; in the other areas it reads "5".
    const bool isLevelPopup =
        area == AreaType::START_POPUP || area == AreaType::CLEAR_POPUP || area == AreaType::FAIL_POPUP;
    if (_rewardCnt_Label) _rewardCnt_Label->text = (isLevelPopup ? "x" : "") + WithThousands(cnt);
}

void AdGroup::SetReward(RewardType reward) {
    // Kinds other than these three leave the icon as it was.
    if (reward == RewardType::COIN) _reward_spr->SetSprite("Icon_coin");
    if (reward == RewardType::LIFE) _reward_spr->SetSprite("Icon_heart");
    if (reward == RewardType::GEM) _reward_spr->SetSprite("Icon_gem");
}

void AdGroup::SetEnableBtn(bool isButtonEnabled) {
    _ad_btn->SetInteractable(isButtonEnabled);
    if (_adsLock_Go) _adsLock_Go->SetActive(!isButtonEnabled);
}

void AdGroup::Clk_Ads() {
    callback_Click(*this);
    ShowAds(adsId);
}

void AdGroup::ShowAds(AdsEventType placement) {
    // Availability may have changed since Init, so it is asked again. A refusal still reaches the
    // callback, as a failure.
    if (!isEnable || !AdsDataMgr::Instance()->IsAdsAvailable(placement))
        return RunAdsCallback(false, placement);
    const auto onEnded = [this, placement](RewardedAd::Outcome outcome) {
        RunAdsCallback(outcome == RewardedAd::Outcome::Claimed, placement);
    };
    RewardedAd::Watch(placement, RewardAdsImpressionEvent::kNoLevel, {this, onEnded});
}

void AdGroup::RunAdsCallback(bool isSuccess, AdsEventType placement) {
    After(this, Seconds(RewardedAd::kRewardDelay), [this, isSuccess, placement] {
        // The reward is looked up after the delay, and is passed along even when isSuccess is
        // false.
        _callBack(*this, isSuccess, AdsDataMgr::Instance()->GetAdsRewardData(placement));
    });
}

}  // namespace glacet
