/*
 * Opens from a lost level or from quitting one, reads the goals off the engine that is still held,
 * and leaves by a retry or to the lobby. The engine is optional: without it the popup appears with
 * no goals filled in.
 */
#include "screens/result/LevelFail_Popup.h"

#include "board/engine/GameEngine.h"
#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/ui/LayoutGroup.h"
#include "screens/levelstart/LevelStart_Popup.h"
#include "screens/play/LevelFlow.h"
#include "screens/widgets/UiMissionGoalSlot.h"

namespace glacet {
namespace {

struct GoalSpacing {
    float scale = 0;
    float gap = 0;
};
constexpr GoalSpacing kRoomy{1, 40};
constexpr GoalSpacing kCrowded{0.9f, 30};
// One or two goals keep full size with a gap of 40; from three on they shrink to 0.9 with a gap of
// 30.
constexpr std::size_t kCrowd = 3;

}  // namespace

void LevelFail_Popup::Open(int level, GameEngine* engine, bool isQuittingLevel) {
    LevelFailParam param;
    param.level = level;
    param.IsQuittingLevel = isQuittingLevel;
    param.Engine = engine;
    CoreServices::Ui()->OpenPopup<LevelFail_Popup>(UiType::LevelFail, param);
}

void LevelFail_Popup::Init() {
    if (const auto* param = GetParam<LevelFailParam>()) _param = *param;
    OnClick("Retry_Button", [this] { Clk_Retry(); });
    ShowMRECOrInitPackage();
    if (_param.Engine) ShowGoalUIs();
}

void LevelFail_Popup::ShowGoalUIs() const {
    const GoalList& goals = _param.Engine->clearConditionBoard().Items;
    // The same engine board that the level was played on supplies the counts, so each slot shows
    // the progress reached against the total.
    UiMissionGoalSlot::FillPopup(*this, goals, [](const auto& slot, const auto& goal) {
        slot.InitSprite(goal);
        slot.InitCountTextWithCurrentCountAndGoals(goal.CurGoalCnt, goal.Total);
    });

    const GoalSpacing spacing = goals.size() < kCrowd ? kRoomy : kCrowded;
    auto* group = Element<LayoutGroup>("MissionGoal_Group");
    group->Object().transform.scale = {spacing.scale, spacing.scale};
    group->spacing.x = spacing.gap;
}

void LevelFail_Popup::Clk_Retry() {
    Close();
    LevelStart_Popup::OpenAfterLevel(_param.level, true);
}

void LevelFail_Popup::OnCloseButton() {
    Close();
    // The flag goes along so that leaving after a quit can be told from leaving after a loss.
    LevelFlow::LeaveForLobby(_param.IsQuittingLevel);
}

}  // namespace glacet
