/*
 * Leads from the rewards of a clear to whatever comes next. The ad button, the next button and the
 * close button all end in NextStage, which lets the first of them through and shows an earned key
 * before going on. Clk_NextBtn then chooses between the lobby, the next level and the stage's
 * gate.
 */
#include "screens/result/LevelClear_Popup.h"

#include <utility>

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/ui/Text.h"
#include "screens/gates/StageLock_Popup.h"
#include "screens/gates/StageStatus_Popup.h"
#include "screens/levelstart/LevelStart_Popup.h"
#include "screens/lobby/Stages.h"
#include "screens/play/LevelFlow.h"
#include "screens/rewarded/UiAdButton.h"
#include "screens/widgets/UiStarPoint.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

void PlayNext(int clearedLevel, bool isUnlock) {
    // The gate's callback passes its answer through here, so a gate left locked starts nothing.
    if (isUnlock) LevelStart_Popup::OpenAfterLevel(clearedLevel + 1, false);
}

void Clk_NextBtn(int level) {
    const DataMgr& data = *CoreServices::Data();
    const int stage = StageData::GetStageLv(level);
    const bool isLastLv = StageData::IsLastStageGameLv(level);
    LogInfo("LevelClear_Popup / Clk_NextBtn() / Stage: {}, LastLv: {}, Open CurStageKey: {}", stage,
            BoolText(isLastLv), data.GetStageKey(stage));

    // No data for the following level means there is none to play. This comes first, so that the
    // very last level does not ask for a gate.
    if (!data.GetLevelData(level + 1)) return LevelFlow::LeaveForLobby();
    // If level 20 ends stage 1, level 21 needs the gate to stage 2; level 19 goes straight on to
    // 20.
    if (!isLastLv || Stages::IsGateOpenTo(stage + 1)) return PlayNext(level, true);
    StageLock_Popup::OpenFor(
        stage, {LevelFlow::PlayScreen(), [level](bool isUnlock) { PlayNext(level, isUnlock); }});
}

}  // namespace

void LevelClear_Popup::Init() {
    if (const auto* param = GetParam<LevelClearParam>()) _param = *param;

    auto* adButton = Element<UiAdButton>("Ad_Button");
    adButton->Init("Watch Ads", CurrencyType::Coin, AdsEventType::LEVEL_CLEAR);
    adButton->OnClickAsObservable().Subscribe(this, [this](const UiAdButton::AdReward& report) {
        // An advertisement that was not watched leaves the popup open, with its buttons still
        // usable.
        if (report.IsSuccess) NextStage();
    });
    OnClick("Next_Button", [this] { NextStage(); });
    ShowMRECOrInitPackage();
}

void LevelClear_Popup::Enter() {
    ShowTitle(_param.level);
    Element<Text>("Score_Text")->text = WithThousands(_param.score);
    Element<Text>("RewardCnt_Text")->text = WithThousands(_param.rewardCoin);
    Element<UiStarPoint>("StarScore")->Init(CoreServices::Data()->GetStarPoint(_param.level, _param.score));
}

void LevelClear_Popup::OnCloseButton() {
    Close();
    NextStage();
}

void LevelClear_Popup::NextStage() {
    // An advertisement reports a moment after the cover has come off, when Next may have been pressed.
    if (std::exchange(_isLeaving, true)) return;

    // Holds a handle and a copy of the level, not `this`, because it may run from the key popup's
    // callback after this popup has gone.
    const auto goOn = [popup = Handle<UiBase>(this), level = _param.level] {
        if (popup) popup->Close();
        Clk_NextBtn(level);
    };
    if (!_param.isGetKey) return goOn();

    // The rectangle lies over every popup, and would hide the key.
    CloseMREC();
    StageStatus_Popup::StageStatusParam param;
    param.KeyType = StageStatus_Popup::GetKeyType::Reward;
    param.callback = {LevelFlow::PlayScreen(), goOn};
    CoreServices::Ui()->OpenPopup<StageStatus_Popup>(UiType::StageStatus, param);
}

}  // namespace glacet
