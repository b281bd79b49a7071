/*
 * Offers a player who has failed a level more moves, for gems or for watching an advertisement,
 * while a countdown runs. Init wires the buttons, then Enter starts the countdown and fills in the
 * offer for the player's tier and number of failures. Both ways of continuing go through
 * ContinueGame before Close, because Exit reads the flag that it sets to choose whether the
 * failure result opens.
 */
#include "screens/continue/InGameContinue_Popup.h"

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "framework/ui/UiContainer.h"
#include "platform/inject/Container.h"
#include "platform/ui/Text.h"
#include "screens/continue/InGameContinue_ItemList.h"
#include "screens/play/LevelFlow.h"
#include "screens/result/InGameResult_Popup.h"
#include "screens/store/GemExchange.h"
#include "screens/store/UiBuyButton.h"
#include "server/player/DataMgr.h"
#include "server/player/InGameContinueDataManager.h"
#include "server/protocol/NetResult.h"

namespace glacet {
namespace {

constexpr int kCountdownSeconds = 10;

}  // namespace

void InGameContinue_Popup::Init() {
    _engine = &Inject<GameEngine>();
    _buyButton = Element<UiBuyButton>("Button-Buy");
    _buyButton->OnClickAsObservable().Subscribe(this, &InGameContinue_Popup::OnBuyButtonClicked);

    _adFreeMoveButton = Element<UiAdButton>("Button-AdFree");
    _adFreeMoveButton->Init("", CurrencyType::Move, AdsEventType::INGAME_CONTINUE_MOVE);
    _adFreeMoveButton->ActivateButtonIfAdsEnable();
    _adFreeMoveButton->OnClickAsObservable().Subscribe(this,
                                                       &InGameContinue_Popup::OnAdFreeMoveButtonClicked);
}

void InGameContinue_Popup::Enter() {
    StartCoroutine(ContinueTimerCoroutine(kCountdownSeconds));
    UpdateUI();
}

void InGameContinue_Popup::Exit() {
    // Without a living play screen no result is opened, even if the player did not continue.
    if (!_continueGame && LevelFlow::PlayScreen().IsAlive()) InGameResult_Popup::OpenAsFailure(_engine);
}

// Takes the tier's first offer whose FailedCount reaches the player's, or its last when none does.
// With offers for 1, 3 and 5 failures, 2 failures give the offer for 3, and 9 give that for 5.
// This relies on ascending order within a tier; a tier without offers gives nothing.
std::optional<InGameContinueData> InGameContinue_Popup::GetInGameContinueData(
    std::span<const InGameContinueData> offers, int tier, int failedCount) {
    std::optional<InGameContinueData> chosen;
    for (const InGameContinueData& offer : offers) {
        if (offer.UserTier != tier) continue;
        chosen = offer;
        if (offer.FailedCount >= failedCount) break;
    }
    return chosen;
}

void InGameContinue_Popup::UpdateUI() {
    const int tier = ContinuePackageUtils::GetUserTier(CoreServices::Data()->User);
    _currentTierData = GetInGameContinueData(DataMgr::InGameContinueDataList(), tier, _engine->FailedCount);
    if (!_currentTierData) return;
    Element<InGameContinue_ItemList>("List-Items")->UpdateUI(*_currentTierData);
    _buyButton->Init(CurrencyType::Gem, _currentTierData->JewelPrice, "");
}

Routine InGameContinue_Popup::ContinueTimerCoroutine(int secTime) {
    Text* countDown = Element<Text>("Text-CountDown");
    _isRunningTimer = true;
    // Zero is shown too, so 10 makes eleven steps of a second each. Running out only hides the
    // countdown and does not close the popup.
    for (; secTime >= 0; --secTime) {
        CoreServices::Audio()->Play(SOUND_TYPE::COUNT_DOWN);
        countDown->text = std::to_string(secTime);
        // The pause is looked at after the wait, so a second that has begun runs out before the
        // count stands still.
        co_await Seconds(1);
        while (!_isRunningTimer) co_await NextFrame();
    }
    Element<SceneObject>("CountDown")->SetActive(false);
}

// Moves that an advertisement has just earned are neither declined nor paid for as well.
void InGameContinue_Popup::OnCloseButton() {
    if (!_adFreeMoveButton->IsBusy()) Close();
}

void InGameContinue_Popup::OnBuyButtonClicked(bool canAfford) {
    if (_adFreeMoveButton->IsBusy()) return;
    // The count stands still during the purchase, or while the store is open; closing the store
    // sets it going again.
    _isRunningTimer = false;
    if (canAfford) BuyMove();
    if (UiContainer* store = _buyButton->callback) {
        store->OnCloseCallback = {this, [this] { _isRunningTimer = true; }};
    }
}

void InGameContinue_Popup::BuyMove() {
    if (!_currentTierData) return;
    // The number of moves is copied now, so the reply grants what was on offer at the click. A
    // refused purchase closes the popup as well, but without the flag, so Exit treats it as a
    // failure.
    const auto onReply = [this, moves = _currentTierData->MoveCount](const NetResult& result) {
        if (result.IsSuccess()) ContinueGame(moves);
        Close();
    };
    ExchangeGems("move_package", std::to_string(_currentTierData->Index))->Subscribe(this, onReply);
}

void InGameContinue_Popup::OnAdFreeMoveButtonClicked(const UiAdButton::AdReward& rewardData) {
    // An advertisement without a reward leaves the popup open, so the player can still choose.
    if (!rewardData.IsSuccess) return;
    ContinueGame(rewardData.Moves());
    Close();
}

void InGameContinue_Popup::ContinueGame(int moveCount) {
    _continueGame = true;
    _engine->ContinueGame(moveCount);
}

}  // namespace glacet
