/*
 * Carries a level's outcome from the announcement to the popup that follows. Enter stores the
 * result in the outbox and starts the countdown, whose Close leads to Exit, and Exit sends the
 * result. The answer arrives when this popup is already closing, so the handlers work on a copy of
 * the outcome and are tied to the play screen's lifetime, not to the popup's. No answer leads to a
 * retry, a refusal to the lobby, and a success to the clear or fail popup.
 */
#include "screens/result/InGameResult_Popup.h"

#include <fmt/format.h>

#include "board/data/SoundType.h"
#include "board/engine/GameEngine.h"
#include "framework/app/CoreServices.h"
#include "framework/services/AudioMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "platform/ui/Text.h"
#include "screens/lobby/Stages.h"
#include "screens/play/LevelFlow.h"
#include "screens/result/LevelClear_Popup.h"
#include "screens/result/LevelFail_Popup.h"
#include "server/player/DataMgr.h"
#include "server/player/ResultOutbox.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

using Outcome = InGameResult_Popup::InGameResultParam;

constexpr double kSecondsShown = 1;

// The coins and the key matter to a clear alone; a failure drops them. The final `false` tells the
// fail popup that the player did not quit.
void MoveToResultPopup(const Outcome& outcome, std::int64_t rewardCoin, bool isGetKey) {
    if (!outcome.isClear) return LevelFail_Popup::Open(outcome.Level, outcome.Engine, false);

    LevelClear_Popup::LevelClearParam param;
    param.level = outcome.Level;
    param.score = outcome.score;
    param.rewardCoin = rewardCoin;
    param.isGetKey = isGetKey;
    CoreServices::Ui()->OpenPopup<LevelClear_Popup>(UiType::LevelClear, param);
}

// Enter, Exit and a retry each build the request anew from the same outcome, so it must depend on
// nothing else. A lost level 12 gives gid "12", result "fail" and score "0", since OpenAsFailure
// leaves the score at its default.
Protocols::Game_End ResultOf(const Outcome& outcome) {
    Protocols::Game_End request;
    request.gid = std::to_string(outcome.Level);
    request.result = outcome.isClear ? "success" : "fail";
    request.result_reason = "";
    request.score = std::to_string(outcome.score);
    return request;
}

// Declared ahead because the two refer to each other: a missing answer calls OfferRetry, and its
// retry needs a new answer handler.
ResultOutbox::Answered WhenAnswered(const Outcome& outcome);

/// The result waits in the outbox meanwhile, so a player who goes back to the map loses nothing.
void OfferRetry(const Outcome& outcome) {
    // Once the play screen has gone there is nowhere to go on from, so no popup is opened; the
    // stored result does not depend on it.
    const Lifetime screen = LevelFlow::PlayScreen();
    if (!screen.IsAlive()) return;
    Message_Popup::MessageParam param;
    param.title = "Connection Failed";
    param.msg =
        fmt::format("Level {} could not be reported.\nIts result is kept and sent again.", outcome.Level);
    param.yesLabel = "Retry";
    param.noLabel = "Map";
    // The retry gets a full handler of its own, so a second missing answer brings this offer up
    // again.
    param.yesCallback = {
        screen, [outcome] { Inject<ResultOutbox>().Send(ResultOf(outcome), WhenAnswered(outcome)); }};
    // Resend is given no answer handler here, so this path opens no clear or fail popup once the
    // player has left.
    param.noCallback = {screen, [] {
                            LevelFlow::LeaveForLobby();
                            Inject<ResultOutbox>().Resend();
                        }};
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

/// The server has answered, so nothing is kept: the level stands as the server has it, and the map shows it.
void TellRefused(const Outcome& outcome, int code) {
    Message_Popup::MessageParam param;
    LogWarning("InGameResult_Popup / The server refused the result of level {} with code {}", outcome.Level,
               code);
    param.title = "Result Not Taken";
    param.msg = fmt::format("The server did not take the result of level {}.", outcome.Level);
    param.isNotice = true;
    param.yesCallback = param.noCallback = {LevelFlow::PlayScreen(), [] { LevelFlow::LeaveForLobby(); }};
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

ResultOutbox::Answered WhenAnswered(const Outcome& outcome) {
    return {LevelFlow::PlayScreen(), [outcome](const NetResult* reply, bool isGetKey) {
                // A null reply means that no answer came, which has to be ruled out before the
                // reply is asked for its success or its code.
                if (!reply) return OfferRetry(outcome);
                if (!reply->IsSuccess()) return TellRefused(outcome, reply->GetReturnCode());
                LogInfo("Clear Result : {}", reply->Data);
                const auto rewardCoin = reply->GetReturnData<std::int64_t>("reward_coin");
                LogInfo("InGameResult_Popup / Exit() / RewardCoin: {}", rewardCoin);
                MoveToResultPopup(outcome, rewardCoin, isGetKey);
            }};
}

}  // namespace

// Needs an engine, since the level number is read from it. The outcome counts as a failure because
// `isClear` is left at its default.
void InGameResult_Popup::OpenAsFailure(GameEngine* engine) {
    InGameResultParam param;
    param.Level = engine->CurGameLevel;
    param.Engine = engine;
    CoreServices::Ui()->OpenPopup<InGameResult_Popup>(UiType::InGameResult, param);
}

void InGameResult_Popup::Init() {
    if (const auto* param = GetParam<InGameResultParam>()) _param = *param;
}

void InGameResult_Popup::Enter() {
    const bool isClear = _param.isClear;
    CoreServices::Audio()->Play(isClear ? SOUND_TYPE::GAME_CLEAR1 : SOUND_TYPE::GAME_OVER1);
    Element<SceneObject>("Success")->SetActive(isClear);
    Element<SceneObject>("Fail")->SetActive(!isClear);
    Element<Text>("Title_Text")->text = isClear ? "Great Job!" : "Game over";
    Element<Text>("Desc_Txt")->text =
        isClear ? fmt::format("You cleared the level {}", _param.Level) : "You ran out of moves..";
    // Kept at once, so that a game ended while the popup shows still counts; it is sent when the popup
    // closes.
    Inject<ResultOutbox>().Keep(ResultOf(_param));
    StartCoroutine(CoCountdown());
}

Routine InGameResult_Popup::CoCountdown() {
    co_await Seconds(kSecondsShown);
    Close();
}

void InGameResult_Popup::Exit() {
    Inject<ResultOutbox>().Send(ResultOf(_param), WhenAnswered(_param));
}

bool InGameResult_Popup::IsCheckkeyReward(int statPoint) const {
    const DataMgr& data = *CoreServices::Data();
    const int stage = StageData::GetStageLv(_param.Level);
    const int keys = data.GetStageKey(stage);
    LogInfo("IsCheckkeyReward() / CurKeyCnt: {}", keys);
    // A stage that already has all the keys of its gate has no next one, so the lookup is skipped
    // and the answer is false.
    const Starkey* next = keys < Stages::kKeysPerGate ? Stages::FindStarkey(stage, keys) : nullptr;
    if (!next || stage != data.User.LevelZone) return false;

    const bool isOpened = Stages::IsGateOpenTo(stage);
    const int stars = data.GetLevelZoneStar(stage - 1);
    const std::int64_t required = next->StarRequirement;
    LogInfo(
        "IsCheckkeyReward() / CurKeyCnt: {}, IsExistHistory: {},  StarPoint: {} + {}, requirementCnt : {} ",
        keys, BoolText(isOpened), statPoint, stars, required);
    // Reaching the requirement exactly is enough: with 25 stars held and 30 required, 5 more give
    // true and 4 give false. An open gate makes the answer false whatever the stars.
    return statPoint + stars >= required && !isOpened;
}

}  // namespace glacet
