/// Signs the player in on the game server, as a guest, with Facebook or with Apple, and switches between
/// them. Whether a platform is logged in is that platform's knowledge; the envelope of every request names
/// the account. A login ends in the lobby, a switch from anywhere else on the title screen.
#pragma once

#include <string>
#include <string_view>

#include "framework/app/MonoSingleton.h"
#include "server/account/LoginKind.h"

namespace glacet {

class NetResult;

class AuthMgr final : public MonoSingleton<AuthMgr> {
public:
    using AUTH_TYPE = LoginKind;
    enum class USER_TYPE { FIRST = 1, PLAY, FB, APPLE };

    static bool IsFbLogin();
    static bool IsFbLoginWithFriendPermission();
    static bool IsAppleLogin();
    /// Whether there is a login that needs no choice of account.
    static bool IsCheckLogin() { return IsFbLogin() || IsAppleLogin(); }
    static bool IsCheckAutoLogin() { return IsCheckLogin(); }

    /// `callback` runs when the server lets the account go on.
    void TryAuth(Action<> callback = {});
    void TryLogin();
    /// Loads the player's state into `DataMgr`.
    void Try_GetUserInfo(bool isMoveToLobby);

    /// Logs in with Facebook, or out if it is logged in. With `isReqPermission` it never logs out, and asks
    /// for the friends permission.
    void Try_FB_Login(bool isReqPermission = false);
    void Try_AppleLogin();

    /// These two authenticate again, with the login that remains.
    void FacebookLogout();
    void AppleLogout();
    void AllPlatformLogout();

    /// `successCallback` runs at once unless the account is pending deletion, and then once that is
    /// cancelled.
    void CheckDeletePlatformAccount(AUTH_TYPE authType, Action<> successCallback);
    static void DeleteAccountRequestFail(int errorCode, const std::string& errorMessage);

    /// From the server's name of a provider, in any case.
    void SetUserAuthType(std::string_view typeName);
    void SetUserId(std::string userId) { UserId = std::move(userId); }
    void SetUserType(int state) { userType = static_cast<USER_TYPE>(state); }

    std::string UserId;
    /// `FIRST` for an account that the last authentication created.
    USER_TYPE userType{};
    AUTH_TYPE AuthType = AUTH_TYPE::GUEST;
    DeleteAccountPlatformType AccountType = DeleteAccountPlatformType::None;

private:
    void Start() override;
    /// A switch of account that broke off has left the lobby with one player's data under another's login.
    void LeaveStaleLobby() const;

    /// Whether the login may go on.
    bool TakeAuthReply(const NetResult& result);
    void TakeUserInfoReply(const NetResult& result, bool isMoveToLobby);

    void OnPlatformLogin(AUTH_TYPE kind, void (AuthMgr::*proceed)());
    void UseNewAccount();
    void UseFriendsPermission();
    void UseRemainingAccount();
    void SetKind(AUTH_TYPE kind);

    /// Whose state `DataMgr` holds.
    std::string _loadedIdentifier;
};

}  // namespace glacet
