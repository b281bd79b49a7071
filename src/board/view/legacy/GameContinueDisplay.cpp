/*
 * Runs the countdown of the continue popup and what follows when it ends. Playing the effect opens
 * a popup and starts a chain of one-second ticks, each of which schedules the next. The chain ends
 * when the player continues, when the count runs out or when another caller ends it; running out
 * opens the game-over popup and then loads the next scene. The count and the pending tick are
 * shared by these paths, so each of them resets both before going on.
 */
#include "board/view/legacy/GameContinueDisplay.h"

#include "board/data/GameState.h"
#include "board/data/SoundType.h"
#include "board/data/legacy/GameInfoDataManager.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/services/AudioMgr.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr Vec3 kPopupPosition{-240, -270, -20};
constexpr std::string_view kPopupIn = "ingame_popup_in";
constexpr std::string_view kPopupOut = "ingame_popup_out";
constexpr double kClosingSeconds = 1;
// Longer than the closing time, so the old popup is gone before the scene changes.
constexpr double kGameOverSeconds = 2;

/// A template may lack the animation, and then the popup just stands there.
void PlayClip(SceneObject* popup, std::string_view clip) {
    if (Animator* animator = popup ? popup->GetComponent<Animator>() : nullptr) animator->Play(clip);
}

SceneObject* ShowPopup(const std::string& name, std::string_view parent) {
    SceneObject* popup = Instantiate("Prefabs/OlderUI/" + name, Scene::Current().Find(parent));
    if (!popup) return nullptr;
    popup->SetWorldPosition(kPopupPosition);
    PlayClip(popup, kPopupIn);
    return popup;
}

SceneObject* Child(SceneObject* popup, std::string_view name) {
    return popup ? popup->Find(name) : nullptr;
}

// A bomb failure has a single price, so it is tested first. Only the other failures cost
// differently once a turn has been added.
std::string_view ContinuePriceKey() {
    if (GAME_STATE->CURRENT_STATE == GAME_STATE::GAME_FAIL_BOMB) return "RESURRECTION_OB_PRICE";
    return GAME_STATE->ADDED_TURN ? "CONTINUE_BALL_PRICE2" : "CONTINUE_BALL_PRICE";
}

void PlaySound(std::string_view name) {
    if (AudioMgr* audio = CoreServices::Audio()) audio->Play(name);
}

}  // namespace

void GameContinueDisplay::playEffect(std::string msg) {
    // Drops a tick left from an earlier popup, which would otherwise count down in this one too.
    StopCount();
    GAME_STATE->CONTINUE_ON = true;
    _msg = std::move(msg);
    Destroy(_continuePopup);
    if (_msg == "FAIL_MOVE") {
        _continuePopup = ShowPopup("SORRY_POPUP01", "ContinuePopup");
        if (SceneObject* nine = Child(_continuePopup, "9_txt")) nine->SetActive(true);
    } else if (_msg == "FAIL_BOMB") {
        _continuePopup = ShowPopup("SORRY_POPUP02", "ContinuePopup");
    }
    startCount();
}

// Lowers the count before showing it. From 10, the first call shows 9 at once, the tenth shows 0
// nine seconds later, and the eleventh finds -1 and ends the game after ten seconds. While
// `_isStopCount` is set, a tick returns without scheduling another, so clearing the flag is not
// enough to resume: this must be called again.
void GameContinueDisplay::startCount() {
    if (!_continuePopup || _isStopCount) return;
    PlaySound(SOUND_TYPE::COUNT_DOWN);
    if (--_count < 0) return OutMessage(false, 0);

    const SceneObject* number = Child(_continuePopup, "number_txt");
    if (Text* text = number ? number->GetComponentInChildren<Text>() : nullptr)
        text->text = std::to_string(_count);
    // A call from outside may come while a tick is pending. Without this, two chains would run and
    // the count would fall twice as fast.
    _nextCount.Stop();
    _nextCount = After(this, Seconds(1), [this] { startCount(); });
}

void GameContinueDisplay::OutMessage(bool isSwitchfail, int idx) {
    StopCount();
    PlaySound(SOUND_TYPE::GAME_OVER1);
    // Here the popup only plays its closing clip: it is not destroyed, and no scene is loaded.
    if (idx == 1) return PlayOnContinuePopup(kPopupOut);

    DestroyContinuePopupLater();
    if (!isSwitchfail) PlayOnContinuePopup(kPopupOut);
    ShowPopup("GAMEOVER_POPUP", "OverPopup");
    After(this, Seconds(kGameOverSeconds), onComplete);
}

// Uses the same count as the ticks but leaves the number on screen alone. It ends at 0, not below,
// so from a full count the tenth call ends the game if no tick runs in between.
void GameContinueDisplay::onTime() {
    if (--_count <= 0) OutMessage(false, 0);
}

void GameContinueDisplay::continueGame() {
    StopCount();
    PlayOnContinuePopup(kPopupOut);
    DestroyContinuePopupLater();
}

void GameContinueDisplay::setOBJ(bool isShown) const {
    if (_continuePopup) _continuePopup->SetActive(isShown);
}

std::optional<int> GameContinueDisplay::onBuy() {
    const auto& options = GameInfoDataManager::getInstance().gameOption;
    const auto price = options.find(ContinuePriceKey());
    return price == options.end() ? std::nullopt : ParseInt(price->second);
}

// Restores the full count as well, so the next start begins at 10 again.
void GameContinueDisplay::StopCount() {
    _nextCount.Stop();
    _count = kFullCount;
}

void GameContinueDisplay::PlayOnContinuePopup(std::string_view clip) const {
    PlayClip(_continuePopup, clip);
}

void GameContinueDisplay::DestroyContinuePopupLater() const {
    // The timer holds this popup itself, not the member, which may refer to a newer popup by the
    // time it fires.
    SceneObject* popup = _continuePopup;
    if (!popup) return;
    After(popup, Seconds(kClosingSeconds), [popup] { popup->Destroy(); });
}

void GameContinueDisplay::onComplete() {
    GLOBAL_QV->bShowpopup = false;
    GAME_STATE->CONTINUE_ON = false;
    Scene::Current().LoadAsync("LoadingScene");
}

}  // namespace glacet
