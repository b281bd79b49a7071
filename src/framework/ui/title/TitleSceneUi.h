/// The title screen. It loads the game's catalogue, checks the version and whether the account is pending
/// deletion, and only then lets the player start: with the remembered login, or with a choice of account.
#pragma once

#include "framework/app/states/State.h"
#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"
#include "platform/render/PreparedPictures.h"

namespace glacet {

class Button;
class NetResult;

class TitleSceneUi final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;
    void Exit() override;

    /// Decodes the title's picture and logo.
    static PreparedPictures Prepare(const IStateParam* param = nullptr);

private:
    void OnVersion(const NetResult& result);
    void StartSession();
    void StartGameAfterCheckDeleteAccount();
    void EnableStart();
    void OnFailureDismissed() const;

    void Clk_StartBtn();
    void PlayAfterCheck();
    /// `isGuestOrAuto` makes the cancelling of a pending deletion go straight on into the game.
    void CheckDeleteAccount(Action<> notWithdrawedCallback, bool isGuestOrAuto);
    void CheckGuestAccountAndCancel(Action<> platformLoginCallback);
    void Play();

    Button* _startButton = nullptr;
};

}  // namespace glacet
