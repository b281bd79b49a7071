/*
 * Carries a spin from the button to the stored balance. Three buttons lead to the same request,
 * and a usable reply becomes a prize that is held in _prize while the reels turn. The last reel to
 * stop reveals the amount and hands the prize to the player's data; leaving the popup early hands
 * it over without the show. Whether _prize is set also decides if the buttons can be pressed, so
 * SetUI has to follow a change to it while the popup is open.
 */
#include "screens/spin/DailySpinPopup.h"

#include "ads/offers/AdsDataMgr.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/rewarded/UiAdButton.h"
#include "screens/store/UiBuyButton.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

constexpr int kSpinPrice = 2;
constexpr AdsEventType kPlacement = AdsEventType::DAILY_JACKPOT;

}  // namespace

void DailySpinPopup::Init() {
    _slots = {Element<UiSpin>("Slot1"), Element<UiSpin>("Slot2"), Element<UiSpin>("Slot3")};
    _rewardCnt_Text = Element<Text>("RewardCnt_Text");

    _freeSpin_Button = Element<Button>("FreeSpin_Button");
    _freeSpin_Button->OnClick.Add(this, [this] { RequestSpinData("normal", false); });

    _buySpin_Button = Element<UiBuyButton>("Buy_Spin_Button");
    _buySpin_Button->Init(CurrencyType::Gem, kSpinPrice, "Buy Spin");
    // For a click that cannot be paid for, UiBuyButton has already opened the store, so nothing is
    // sent.
    _buySpin_Button->OnClickAsObservable().Subscribe(this, [this](bool canPay) {
        if (canPay) RequestSpinData("purchased", false);
    });

    _adSpin_Button = Element<UiAdButton>("AdSpin_Button");
    _adSpin_Button->Init("Extra Spin", CurrencyType::None, kPlacement);
    _adSpin_Button->OnClickAsObservable().Subscribe(this, [this](const UiAdButton::AdReward& report) {
        if (report.IsSuccess) RequestSpinData("reward_ads", true);
    });
}

void DailySpinPopup::Enter() {
    _rewardCnt_Text->text = "0";
    SetUI();
}

void DailySpinPopup::SetUI() const {
    const bool isFree = CoreServices::Data()->IsExistFreeSpin;
    _freeSpin_Button->Object().SetActive(isFree);
    _buySpin_Button->Object().SetActive(!isFree);
    _adSpin_Button->Object().SetActive(!isFree);

    const bool isAtRest = !_prize;
    _freeSpin_Button->SetInteractable(isAtRest);
    _buySpin_Button->UiButton()->SetInteractable(isAtRest);
    // An ad spin needs the reels at rest and an advertisement ready at this moment; the answer is
    // not looked at again until the next SetUI.
    _adSpin_Button->UiButton()->SetInteractable(
        isAtRest && OmbrixAds::AdsDataMgr::Instance()->IsAdsAvailable(kPlacement));
}

void DailySpinPopup::RequestSpinData(std::string appEventSource, bool isAds) {
    Protocols::DailySpin packet;
    packet.uid = CoreServices::Data()->User.Uid;
    packet.ads = isAds ? "1" : "0";
    // Every spin spends something, gems, an advertisement or the day's free spin, and wins a prize.
    const NetResultStream results = CoreServices::Net()->SendPaid(packet);
    // The source is moved into the callback because the reply can come after this call has
    // returned. It goes to the analytics event, not into the packet.
    results->Subscribe(this, [this, source = std::move(appEventSource)](const NetMgr::Result& result) {
        OnSpinReply(result, source);
    });
    // Without an answer the record has been asked for, and may no longer hold the free spin.
    results->WhenCompleted(this, [this] { SetUI(); });
}

void DailySpinPopup::OnSpinReply(const NetResult& result, const std::string& appEventSource) {
    LogInfo("DailySpin NetResult: {}", result.Data);
    const auto reply = result.GetJSonData<DailySpinResult>();
    // A refused or incomplete reply ends here, before the event is fired or a reel turns. The code
    // below dereferences both records.
    if (!reply || reply->Error != 0 || !reply->User || !reply->User->DailySpin || !reply->User->FbUserInfo)
        return;

    CoreServices::GameEvent()->Fire(DailySpinEvent{appEventSource});
    const DailySpin_Data& spin = *reply->User->DailySpin;
    PlaySpin({static_cast<UiSpin::Point>(spin.Result), spin.Slot, spin.Daily, *reply->User->FbUserInfo});
}

void DailySpinPopup::PlaySpin(Prize prize) {
    const UiSpin::Point pointType = prize.pointType;
    _prize = std::move(prize);
    _rewardCnt_Text->text = "0";
    SetUI();
    _turningReels = 0;
    for (UiSpin* slot : _slots) {
        // The counter doubles as the reel number: the reels get 1, 2 and 3, and it is left at 3
        // for OnReelStopped to count down.
        slot->RunSpin(++_turningReels, pointType)->Subscribe(this, [this](int) { OnReelStopped(); });
    }
}

void DailySpinPopup::OnReelStopped() {
    // The reels may stop in any order, as only the step from 1 to 0 goes on. An empty _prize here
    // means that it has been handed over already.
    if (--_turningReels > 0 || !_prize) return;
    _rewardCnt_Text->text = std::to_string(_prize->rewardCnt);
    Element<Animator>("Reward")->Play("Won");
    // Comes before SetUI, so that the buttons are unlocked and match the new free-spin state.
    TakePrize();
    SetUI();
}

void DailySpinPopup::TakePrize() {
    // Emptying _prize as it is read lets a prize be stored once only: Exit after a finished spin
    // finds nothing left.
    const std::optional<Prize> prize = std::exchange(_prize, std::nullopt);
    if (!prize) return;
    CoreServices::Data()->User.SetInfo(prize->userInfo);
    CoreServices::Data()->SetDailySpin(prize->spinState);
}

}  // namespace glacet
