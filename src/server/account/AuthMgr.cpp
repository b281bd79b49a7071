/*
 * Drives the sign-in: authenticate, load the player's data, then enter the lobby. TryLogin runs
 * the whole chain, while a switch of account outside the title only authenticates and returns to
 * the title. A platform login passes through the account-deletion check before either path. The
 * replies arrive in callbacks, so steps that depend on one belong inside its callback. The
 * identifier of the loaded player is kept to detect a lobby whose login has changed underneath it.
 */
#include "server/account/AuthMgr.h"

#include <algorithm>
#include <cctype>

#include "ads/offers/AdSettings.h"
#include "ads/offers/AdsDataMgr.h"
#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "platform/inject/Container.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/deletion/DeleteAccountLeft_Popup.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/ResultOutbox.h"
#include "server/protocol/Packets.h"
#include "server/protocol/Results.h"
#include "server/store/ReceiptOutbox.h"

namespace glacet {
namespace {

/// Beside success, the two codes of the authentication with which a login goes on.
constexpr int kAuthKeepsKind = 4;
// The login goes on with this code, but the reply's data is not read.
constexpr int kAuthWithoutAccount = 1004;
/// Of the user-data request.
constexpr int kLoginRefused = 2;

bool IsOnTitle() {
    return CoreServices::State()->CurState() == State::Title;
}

void GoToTitle() {
    CoreServices::State()->Change(State::Title);
}

void StartAdRewardClient() {
    using namespace OmbrixAds;
    auto settings = std::make_shared<AdSettings>();
    // The user type is either Facebook or Guest, so an Apple login is registered as Guest. The
    // settings are built anew each time player data is loaded, which lets them follow a changed
    // login.
    settings->Init(ServerType::Live, GameType::Glacet,
                   AuthMgr::IsFbLogin() ? UserType::Facebook : UserType::Guest);
    AdsDataMgr::Instance()->Init(std::move(settings));
}

}  // namespace

bool AuthMgr::IsFbLogin() {
    return CurrentLoginKind() == LoginKind::FACE_BOOK;
}

bool AuthMgr::IsFbLoginWithFriendPermission() {
    return IsFbLogin() && FacebookManager::Instance()->IsPermission_Friends;
}

bool AuthMgr::IsAppleLogin() {
    // The manager is gone once the app quits.
    const AppleLoginMgr* apple = AppleLoginMgr::Instance();
    return apple && apple->IsLogin();
}

void AuthMgr::Start() {
    ConnectionFailure::OnDismissed().Add(this, &AuthMgr::LeaveStaleLobby);
}

void AuthMgr::LeaveStaleLobby() const {
    if (CoreServices::State()->CurState() != State::Lobby) return;
    // Behind that popup the switch is still under way.
    if (CoreServices::Ui()->IsOpen(UiType::DeleteAccountLeft)) return;
    // If Facebook was logged out but the authentication after it failed, the current identifier is
    // the device's or Apple's while the loaded one is still Facebook's. The mismatch leads back to
    // the title.
    if (IdentifierOf(CurrentLoginKind()) != _loadedIdentifier) GoToTitle();
}

void AuthMgr::TryAuth(Action<> callback) {
    CoreServices::Net()
        ->Send(Protocols::Auth())
        ->Subscribe(this, [this, callback](const NetMgr::Result& result) {
            if (TakeAuthReply(result)) callback();
        });
}

// Returning false stops the login, as TryAuth then drops its callback. That happens for any code
// other than the three accepted ones, and for an accepted reply whose data is missing, except
// under kAuthWithoutAccount, which needs none.
bool AuthMgr::TakeAuthReply(const NetResult& result) {
    const int code = result.GetReturnCode();
    if (code == kAuthWithoutAccount) return true;
    if (code != NetResult::kSuccess && code != kAuthKeepsKind) return false;

    const auto reply = result.GetJSonData<AuthResult>();
    if (!reply || !reply->ReturnData) return false;
    const AuthResult_Data& data = *reply->ReturnData;
    SetUserType(data.New);
    SetUserId(data.UserId);
    // Only an existing account on plain success takes its kind from the server. A new account, or
    // the code kAuthKeepsKind, leaves AuthType as it was.
    if (code == NetResult::kSuccess && data.New == 0) SetUserAuthType(data.before_provider);
    return true;
}

void AuthMgr::TryLogin() {
    TryAuth({this, [this] { Try_GetUserInfo(true); }});
}

void AuthMgr::Try_GetUserInfo(bool isMoveToLobby) {
    CoreServices::Net()
        ->Send(Protocols::UserInfo())
        ->Subscribe(this, [this, isMoveToLobby](const NetMgr::Result& result) {
            TakeUserInfoReply(result, isMoveToLobby);
        });
}

void AuthMgr::TakeUserInfoReply(const NetResult& result, bool isMoveToLobby) {
    // A refused login logs out of the platforms and loads nothing, so the player stays in the
    // current state.
    if (result.GetReturnCode() == kLoginRefused) return AllPlatformLogout();

    auto reply = result.GetJSonData<UserInfoResult>();
    if (!reply || !reply->ReturnData || !reply->ReturnData->Member) {
        return LogWarning("AuthMgr / Try_GetUserInfo() / No player in the reply. Code: {}",
                          result.GetReturnCode());
    }
    // Moves the data out of the reply, which must not be read for it afterwards.
    CoreServices::Data()->SetBasicData(std::move(*reply->ReturnData));
    // Recorded together with the data it belongs to, since LeaveStaleLobby compares the two logins
    // through it.
    _loadedIdentifier = IdentifierOf(CurrentLoginKind());
    StartAdRewardClient();
    // Ahead of the receipts, which wait for it.
    Inject<ResultOutbox>().SignIn();
    Inject<ReceiptOutbox>().SendUnanswered();
    if (isMoveToLobby) CoreServices::State()->Change(State::Lobby);
}

// Without the permission request this is a toggle, and a logged-in player is logged out. The next
// step is chosen before the login starts, from the permission held at that moment; a failed login
// changes nothing here.
void AuthMgr::Try_FB_Login(bool isReqPermission) {
    FacebookManager* facebook = FacebookManager::Instance();
    if (!isReqPermission && IsFbLogin()) return facebook->Logout({this, &AuthMgr::UseRemainingAccount});

    const bool lacksPermission = isReqPermission && !IsFbLoginWithFriendPermission();
    const auto proceed = lacksPermission ? &AuthMgr::UseFriendsPermission : &AuthMgr::UseNewAccount;
    facebook->Login({this, [this, proceed](bool isSuccess) {
                         if (isSuccess) OnPlatformLogin(AUTH_TYPE::FACE_BOOK, proceed);
                     }});
}

void AuthMgr::Try_AppleLogin() {
    AppleLoginMgr::Instance()->Login({this, [this](bool isSuccess, const std::string&, const std::string&) {
                                          if (isSuccess)
                                              OnPlatformLogin(AUTH_TYPE::APPLE, &AuthMgr::UseNewAccount);
                                      }});
}

void AuthMgr::OnPlatformLogin(AUTH_TYPE kind, void (AuthMgr::*proceed)()) {
    // Only the platform is set at this point. AuthType waits for the server's answer or for
    // SetKind.
    AccountType = PlatformOf(kind);
    CheckDeletePlatformAccount(kind, {this, proceed});
}

void AuthMgr::UseNewAccount() {
    if (IsOnTitle()) return TryLogin();
    TryAuth({this, GoToTitle});
}

void AuthMgr::UseFriendsPermission() {
    // The permission is tested again because the player can log in and still decline it.
    if (!IsOnTitle() && IsFbLoginWithFriendPermission()) TryAuth({this, GoToTitle});
}

void AuthMgr::UseRemainingAccount() {
    if (IsOnTitle()) return;
    TryAuth({this, [this] {
                 // Runs after the reply, so it replaces the kind that TakeAuthReply may have taken
                 // from the server. Apple is used if it is still logged in, otherwise the guest.
                 SetKind(IsAppleLogin() ? AUTH_TYPE::APPLE : AUTH_TYPE::GUEST);
                 GoToTitle();
             }});
}

void AuthMgr::FacebookLogout() {
    if (!IsFbLogin()) return;
    FacebookManager::Instance()->Logout({this, [this] {
                                             // Sent only once the logout has finished, so that the
                                             // request goes out under the login that remains.
                                             TryAuth();
                                             SetKind(AUTH_TYPE::GUEST);
                                         }});
}

void AuthMgr::AppleLogout() {
    AppleLoginMgr::Instance()->Logout();
    TryAuth();
    SetKind(AUTH_TYPE::GUEST);
}

// Unlike the two single logouts, this sends no new authentication.
void AuthMgr::AllPlatformLogout() {
    AppleLoginMgr::Instance()->Logout();
    if (IsFbLogin()) FacebookManager::Instance()->Logout({});
    SetKind(AUTH_TYPE::GUEST);
}

// Keeps both fields in step: FACE_BOOK also sets the platform Facebook. SetUserAuthType changes
// AuthType alone.
void AuthMgr::SetKind(AUTH_TYPE kind) {
    AuthType = kind;
    AccountType = PlatformOf(kind);
}

void AuthMgr::CheckDeletePlatformAccount(AUTH_TYPE authType, Action<> successCallback) {
    // Holds its own copy of the callback, because the answer can arrive after this method has
    // returned. The popup receives the same callback, so a cancelled deletion continues exactly
    // where an unaffected account would.
    const auto offerToCancel = [successCallback](std::int64_t remainTime) {
        DeleteAccountLeft_Popup::DeleteAccountLeftParam param;
        param.RemainTime = remainTime;
        param.PlatformLoginCallback = successCallback;
        CoreServices::Ui()->OpenPopup<DeleteAccountLeft_Popup>(UiType::DeleteAccountLeft, param);
    };
    CoreServices::DeleteAccountManager()->RequestCheckAccount(
        authType, successCallback, {this, offerToCancel}, {this, DeleteAccountRequestFail});
}

void AuthMgr::DeleteAccountRequestFail(int errorCode, const std::string& errorMessage) {
    ConnectionFailure::Show(errorCode, errorMessage);
}

void AuthMgr::SetUserAuthType(std::string_view typeName) {
    std::string name(typeName);
    // The letter is taken as unsigned char because tolower is undefined for negative values.
    // "FaceBook" becomes "facebook" and matches below; an unknown name stays GUEST.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    AuthType = AUTH_TYPE::GUEST;
    if (name == "facebook") AuthType = AUTH_TYPE::FACE_BOOK;
    if (name == "apple") AuthType = AUTH_TYPE::APPLE;
    LogInfo(
        "AuthMgr / SetUserAuthType() / AuthType: {}, Is FB Connect: False, TypeNameLow: {}, "
        "Is_AppleLogWarning: True",
        NameOf(AuthType), name);
}

}  // namespace glacet
