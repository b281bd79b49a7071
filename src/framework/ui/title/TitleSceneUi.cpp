/*
 * Takes the player from a cold title to a login. `Enter` asks for the catalogue and the version
 * side by side; the version's answer leads, at once or after the update popup, to `StartSession`
 * and the check for a pending deletion, which enables the start button. A click then leads through
 * the remembered login or the account panel to `Play`, whose answer is handled by `OnAuth`. Failed
 * deletion requests show a `ConnectionFailure`, and its dismissal decides whether the title has to
 * be loaded again.
 */
#include "framework/ui/title/TitleSceneUi.h"

#include "ads/analytics/OmbrixAnalytics.h"
#include "crosspromo/list/CPM.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/CoreServices.h"
#include "framework/app/GameEventManager.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "framework/ui/popups/Message_Popup.h"
#include "framework/ui/popups/Update_Popup.h"
#include "framework/ui/title/GameTables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/deletion/DeleteAccountLeft_Popup.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/net/AppInfo.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

/// Without levels, or without the pieces that they are made of, there is nothing to play.
bool CanPlayLevels() {
    // This asks what `DataMgr` holds now, not what the last reply brought. Tables missing from a
    // reply leave the earlier ones in place, so a failed reload does not stop a player whose
    // catalogue is already loaded.
    const DataMgr& data = *CoreServices::Data();
    return !data.LevelDataDic.empty() && !data.BallDatas.empty();
}

/// Asking again is the only way on, for the title can do nothing else without a catalogue.
void OfferRetry(Lifetime screen) {
    Message_Popup::MessageParam param;
    param.title = "Levels Unavailable";
    param.msg = "The levels could not be loaded.\nPlease try again in a while.";
    param.yesLabel = "Retry";
    param.isNotice = true;
    // Closing the popup counts as the answer no, so both callbacks reload the title.
    param.yesCallback =
        param.noCallback = {std::move(screen), [] { CoreServices::State()->Change(State::Title); }};
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

// A bad status or a reply without data ends the login here, and the player stays on the title.
// Otherwise the deletion settings are stored before the user's data is requested.
void OnAuth(const NetResult& result) {
    if (result.Status != NetStatusType::OK) return;
    const auto reply = result.GetJSonData<AuthResult>();
    if (!reply || !reply->ReturnData) return;
    CoreServices::DeleteAccountManager()->SetWithdrawButton(reply->ReturnData->withdraw_btn == 1);
    CoreServices::DeleteAccountManager()->SetWithdrawDay(reply->ReturnData->withdraw_day);
    if (!AuthMgr::IsCheckLogin()) CoreServices::Data()->SyncLocalData();
    CoreServices::Auth()->Try_GetUserInfo(true);
}

}  // namespace

// The sprites that the title's template names.
PreparedPictures TitleSceneUi::Prepare(const IStateParam* /*param*/) {
    return PreparedPictures({FindSprite("Title"), FindSprite("Logo")});
}

void TitleSceneUi::Init() {
    Element<Text>("Version_Text")->text = AppInfo::GetVersionTxt();
    _startButton = Element<Button>("Start_Button");
    _startButton->OnClick.Add(this, &TitleSceneUi::Clk_StartBtn);
    // The button stays off until `EnableStart`, so no click can get ahead of the version and
    // deletion checks.
    _startButton->SetInteractable(false);
    ConnectionFailure::OnDismissed().Add(this, &TitleSceneUi::OnFailureDismissed);
}

void TitleSceneUi::Enter() {
    auto* promotions = OmbrixSDK::CPM::CPM::Instance();
    promotions->Init(std::make_unique<OmbrixSDK::CPM::CpmSettings>());
    promotions->RequestCpInfo();
    CoreServices::Net()
        ->Send(Protocols::GetGameData(false, GameTableNames()))
        ->Subscribe(this, [this](const NetResult& result) {
            LogInfo("StateCode: {}", result.GetReturnCode());
            StoreGameTables(result, *CoreServices::Data());
            // The tables are stored first, because the check reads them back from `DataMgr`.
            if (!CanPlayLevels()) OfferRetry(this);
        });
    CoreServices::Net()->Send(Protocols::CheckVersion())->Subscribe(this, &TitleSceneUi::OnVersion);
}

void TitleSceneUi::Exit() {
    // The panel is no popup of this screen, and would outlast it.
    AppleLoginMgr::Instance()->CloseLoginUI();
}

// A version check that fails does not hold the player up: an unreadable reply, an error code or
// missing data goes on as if no update were needed.
void TitleSceneUi::OnVersion(const NetResult& result) {
    const auto reply = result.GetJSonData<VersionResult>();
    if (!reply || reply->ReturnCode != NetResult::kSuccess || !reply->ReturnData) return StartSession();

    const int update = reply->ReturnData->Update;
    LogInfo("CheckVer: {}, ForceUpdate: {}", reply->ReturnData->Version, update);
    if (update != VersionResult_Data::kForcedUpdate && update != VersionResult_Data::kOptionalUpdate) {
        return StartSession();
    }
    Update_Popup::UpdateParam param;
    param.ForceUpdate = update == VersionResult_Data::kForcedUpdate;
    // With an update on offer the session waits for this callback. A forced update hides the
    // buttons that would run it, so the start button stays off.
    param.CloseCallback = {this, &TitleSceneUi::StartSession};
    CoreServices::Ui()->OpenPopup<Update_Popup>(UiType::Update, param);
}

// The analytics are set up anew before `SessionStart` is fired, and this happens on each pass
// through the title, a retry included.
void TitleSceneUi::StartSession() {
    CoreServices::Analytics()->Dispose();
    CoreServices::Analytics()->Initialize();
    CoreServices::GameEvent()->Fire(SessionStart{});
    StartGameAfterCheckDeleteAccount();
}

void TitleSceneUi::StartGameAfterCheckDeleteAccount() {
    // `EnableStart` runs if no deletion is pending. The flag is true when `IsCheckLogin` is false,
    // and then cancelling a deletion goes straight on to `Play`.
    CheckDeleteAccount({this, &TitleSceneUi::EnableStart}, !AuthMgr::IsCheckLogin());
}

void TitleSceneUi::EnableStart() {
    _startButton->SetInteractable(true);
}

void TitleSceneUi::OnFailureDismissed() const {
    // The pending-deletion popup leads on by itself, and closing it from here would log the player out.
    const bool leadsOn =
        _startButton->IsInteractable() || CoreServices::Ui()->IsOpen(UiType::DeleteAccountLeft);
    if (!leadsOn || !CanPlayLevels()) CoreServices::State()->Change(State::Title);
}

void TitleSceneUi::Clk_StartBtn() {
    // The lobby comes next: what it shows is decoded while the player logs in.
    CoreServices::State()->PrepareAhead(UiType::LobbySceneUi);
    AppleLoginMgr* apple = AppleLoginMgr::Instance();
    // A second click while the account panel is open must not open another.
    if (apple->IsShowLoginUI()) return;
    if (AuthMgr::IsCheckAutoLogin()) return PlayAfterCheck();

    // Delays a platform login until the guest account has been checked. `logIn` is a plain
    // function pointer, copied into the action, so it outlives this call.
    const auto afterGuestCheck = [this](void (*logIn)()) {
        return Action<>(this, [this, logIn] { CheckGuestAccountAndCancel({this, logIn}); });
    };
    apple->ShowLoginUI(afterGuestCheck([] { CoreServices::Auth()->Try_FB_Login(); }),
                       afterGuestCheck([] { CoreServices::Auth()->Try_AppleLogin(); }),
                       {this, &TitleSceneUi::PlayAfterCheck});
}

void TitleSceneUi::PlayAfterCheck() {
    CheckDeleteAccount({this, &TitleSceneUi::Play}, true);
}

// The check has three outcomes: no deletion pending runs `notWithdrawedCallback`, a pending one
// opens the popup with the time left, and a failure shows its code and message. Closing that popup
// only enables the start button; proceeding may also start the game.
void TitleSceneUi::CheckDeleteAccount(Action<> notWithdrawedCallback, bool isGuestOrAuto) {
    const auto offerToCancel = [this, isGuestOrAuto](std::int64_t remainTime) {
        DeleteAccountLeft_Popup::DeleteAccountLeftParam param;
        param.RemainTime = remainTime;
        param.IntroCloseCallback = {this, &TitleSceneUi::EnableStart};
        param.IntroProceedCallback = {this, [this, isGuestOrAuto] {
                                          // Also on the way into the game, for that login may yet stop short.
                                          EnableStart();
                                          if (isGuestOrAuto) Play();
                                      }};
        CoreServices::Ui()->OpenPopup<DeleteAccountLeft_Popup>(UiType::DeleteAccountLeft, param);
    };
    CoreServices::DeleteAccountManager()->RequestCheckAccount(
        CurrentLoginKind(), std::move(notWithdrawedCallback), {this, offerToCancel},
        {this, ConnectionFailure::Show});
}

// Runs before a Facebook or Apple login. A pending deletion of the guest account is cancelled
// without asking, and the platform login follows only once the cancelling has succeeded; if either
// request fails, the message is shown and no login is tried.
void TitleSceneUi::CheckGuestAccountAndCancel(Action<> platformLoginCallback) {
    const auto cancelDeletion = [this, platformLoginCallback](std::int64_t) {
        CoreServices::DeleteAccountManager()->RequestCancelAccount(
            DeleteAccountPlatformType::Guest, platformLoginCallback, {this, ConnectionFailure::Show});
    };
    CoreServices::DeleteAccountManager()->RequestCheckAccount(
        LoginKind::GUEST, platformLoginCallback, {this, cancelDeletion}, {this, ConnectionFailure::Show});
}

void TitleSceneUi::Play() {
    // A cancelled deletion leads here even while the message about the catalogue lies behind its popup.
    if (!CanPlayLevels()) return;
    CoreServices::Net()->Send(Protocols::Auth())->Subscribe(this, OnAuth);
}

}  // namespace glacet
