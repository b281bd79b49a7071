/// Offers more moves, for gems or for an advertisement, when a level is about to be lost. Its countdown
/// decides nothing; closing it declines, and the level fails.
#pragma once

#include <optional>
#include <span>

#include "framework/ui/UiBase.h"
#include "screens/rewarded/UiAdButton.h"
#include "server/records/CatalogueRecords.h"

namespace glacet {

class GameEngine;
class UiBuyButton;

class InGameContinue_Popup final : public UiBase {
public:
    struct Param : UiParamOf<UiType::InGameContinue> {};

    using UiBase::UiBase;

    void Init() override;
    void Enter() override;
    void Exit() override;

    /// The tier's first offer that is meant for that many failures, or else its last.
    static std::optional<InGameContinueData> GetInGameContinueData(std::span<const InGameContinueData> offers,
                                                                   int tier, int failedCount);

private:
    void UpdateUI();
    Routine ContinueTimerCoroutine(int secTime);
    void OnCloseButton() override;
    void OnBuyButtonClicked(bool canAfford);
    void BuyMove();
    void OnAdFreeMoveButtonClicked(const UiAdButton::AdReward& rewardData);
    void ContinueGame(int moveCount);

    GameEngine* _engine = nullptr;
    UiBuyButton* _buyButton = nullptr;
    UiAdButton* _adFreeMoveButton = nullptr;
    std::optional<InGameContinueData> _currentTierData;
    bool _continueGame = false;
    bool _isRunningTimer = false;
};

}  // namespace glacet
