/*
 * Wires one level's engine to the screen. Init copies the parameter, looks up the widgets and
 * subscribes to the engine; Enter then either starts the music and the bars or turns a refused
 * level away. From there the engine drives the popups, through its start and clear streams and its
 * continue callback. These steps share the engine pointer in `_param`, so Init has to come before
 * Enter, while Prepare is static and works from the state's parameter alone.
 */
#include "screens/play/PlaySceneUi.h"

#include "board/tutorial/TutorialManager.h"
#include "board/tutorial/TutorialScreen.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/app/states/PlayState.h"
#include "framework/services/AudioMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "screens/continue/InGameContinue_Popup.h"
#include "screens/hud/Hud_InGame_Bottom.h"
#include "screens/hud/Hud_InGame_Top.h"
#include "screens/hud/UiExtraMove.h"
#include "screens/play/InGameBackground.h"
#include "screens/play/InGameStart_Popup.h"
#include "screens/play/LevelFlow.h"
#include "screens/play/SkipFinaleUI.h"
#include "screens/result/InGameResult_Popup.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

// Counted from the level's start, the extra moves appear at 1.1 seconds and go one second later,
// at 2.1.
constexpr double kExtraMoveDelay = 1.1;
constexpr double kExtraMoveSeconds = 1;

}  // namespace

PlaySceneUi::PlaySceneUi(UiContext* context) : UiBase(context) {
    context->Container->isBlockBg = false;
}

void PlaySceneUi::Init() {
    TutorialManager::Instance()->SceneState = State::Play;
    GLOBAL_QV->max_level = CoreServices::Data()->User.Level();
    if (const auto* param = GetParam<PlaySceneUiUiParam>()) _param = *param;
    GameEngine* engine = _param.engine;
    // Without an engine the widget pointers stay null; Enter makes the same test and returns
    // before it would use them.
    if (!engine) return LogError("Engine is NUll!!");

    _hudTop = Element<Hud_InGame_Top>("Hud_InGame_Top");
    _hudBottom = Element<Hud_InGame_Bottom>("Hud_InGame_Bottom");
    _extraMove = Element<UiExtraMove>("ExtraMove");
    Element<SkipFinaleUI>("SkipFinale")->Init(engine);

    engine->RxStartGame().Subscribe(this, [this](const GoalList&) { OnLevelStarted(); });
    engine->RxClearGame().Subscribe(this, &PlaySceneUi::OnLevelCleared);
    // A single callback, not a stream: the assignment replaces whatever handler the engine held
    // before.
    engine->onContinue = {this, &PlaySceneUi::OnLevelFailed};
}

PreparedPictures PlaySceneUi::Prepare(const IStateParam* param) {
    const auto* play = dynamic_cast<const PlayState::PlayStateParam*>(param);
    if (!play || !play->levelData) return {};
    // A level of "27" prepares the backdrop of level 27, and text that is no number falls back to
    // level 1.
    const int level = ParseInt(play->levelData->game_level).value_or(1);
    return PreparedPictures({FindSprite(InGameBackground::SpriteNameOf(level))});
}

void PlaySceneUi::Enter() {
    if (!_param.engine) return;
    // Hidden ahead of the refusal test, because ShowRefusal hides just the two bars.
    _extraMove->Object().SetActive(false);
    if (_param.engine->Refusal()) return ShowRefusal();

    CoreServices::Audio()->PlayInGameBGM();
    if (TutorialScreen* tutorial = TutorialScreen::Instance()) tutorial->ClearSpot();
    _hudTop->Init(_param.engine, _param.magicItems);
    _hudBottom->Init(_param.engine);
}

void PlaySceneUi::ShowRefusal() const {
    _hudTop->Object().SetActive(false);
    _hudBottom->Object().SetActive(false);

    Message_Popup::MessageParam param;
    param.msg = "This level cannot be played.\nPlease try again later.";
    param.isNotice = true;
    // Yes and no share one callback, so either answer leads to the lobby.
    param.yesCallback = param.noCallback = {this, [] { LevelFlow::LeaveForLobby(); }};
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

void PlaySceneUi::OnLevelStarted() {
    LogInfo("PlaySceneUI Star!");
    InGameStart_Popup::InGameStartParam param;
    param.engine = _param.engine;
    CoreServices::Ui()->OpenPopup<InGameStart_Popup>(UiType::InGameStart, param);
    if (_param.extraMove > 0) StartCoroutine(CoShowExtraMove());
}

Routine PlaySceneUi::CoShowExtraMove() {
    co_await Seconds(kExtraMoveDelay);
    // Filled while still hidden, so that it does not appear with old contents.
    _extraMove->Init(_param.extraMove);
    _extraMove->Object().SetActive(true);
    co_await Seconds(kExtraMoveSeconds);
    _extraMove->Object().SetActive(false);
}

void PlaySceneUi::OnLevelCleared(const GameEngine::GameClearInfo& info) const {
    LogInfo("PlaySceneUI Clear!");
    InGameResult_Popup::InGameResultParam param;
    param.isClear = true;
    param.Level = info.Level;
    param.score = info.Score;
    param.Engine = _param.engine;
    CoreServices::Ui()->OpenPopup<InGameResult_Popup>(UiType::InGameResult, param);
}

// FailBomb and FailMove offer a continue, so no result is opened for them here. None does nothing,
// and every other type goes straight to the failure result.
void PlaySceneUi::OnLevelFailed(GameEngine::FailType type) const {
    using enum GameEngine::FailType;
    if (type == FailBomb || type == FailMove) {
        CoreServices::Ui()->OpenPopup<InGameContinue_Popup>(UiType::InGameContinue,
                                                            InGameContinue_Popup::Param());
    } else if (type != None) {
        // Too low a score cuts the finale short, and the engine then tells of no end to it.
        Element<SkipFinaleUI>("SkipFinale")->OnFinaleEnded(false);
        InGameResult_Popup::OpenAsFailure(_param.engine);
    }
}

}  // namespace glacet
