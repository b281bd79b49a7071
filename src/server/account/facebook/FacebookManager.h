/// The game's side of the Facebook SDK: the login, its permissions and the player's friends. The SDK holds
/// the login itself; the permission and the friends keep their last values across a logout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/app/MonoSingleton.h"
#include "platform/services/SocialSdk.h"
#include "server/account/facebook/FacebookRecords.h"

namespace glacet {

class FacebookManager final : public MonoSingleton<FacebookManager> {
public:
    using FriendList = std::vector<FB_Friends_Data>;

    static constexpr std::string_view ver_fb = "/v8.0/";

    /// `callback_InitResult` is told whether the SDK is up. A login kept from the last run is then checked,
    /// and is asked for again if it no longer holds.
    void Init(Action<bool> callback_InitResult, Action<bool> callbackLoginResult);

    [[nodiscard]] bool IsLogin() const;
    /// Both are empty while nobody is logged in.
    [[nodiscard]] std::string AccessToken() const;
    [[nodiscard]] std::string UserId() const;

    /// Asks for the friends permission too. Success is reported once permissions and friends are loaded.
    void Login(Action<bool> callbackLoginResult);
    /// The callback runs a moment later, and not at all if nobody was logged in.
    void Logout(Action<> callback_Logout);

    void Request_Permission(Action<> completeCallbak);
    void SetUserPermission(std::string_view rawResult);
    void Request_FriendList(Action<bool, const FriendList&> callbackResult);
    /// Answers the first name, or the empty text.
    void Request_UserName(std::string_view fbUserId, Action<const std::string&> callback);
    /// Answers whether it reached anybody, `sendType`, and the recipients joined by ",".
    void AppRequest(std::vector<std::string> friends, std::string title, std::string msg, int sendType,
                    Action<bool, int, const std::string&> callback);

    [[nodiscard]] const FriendList& GetFriendDataList() const { return _cachedFriends; }
    [[nodiscard]] std::vector<std::string> GetFriendIdList() const;
    /// Both are empty for a stranger.
    [[nodiscard]] std::string GetFriendFirstName(std::string_view fbUserId) const;
    [[nodiscard]] std::string GetFriendFullName(std::string_view fbUserId) const;

    /// Whether a raw result is no object, or tells of an error or a cancellation.
    static bool IsCheck_RawResultError(std::string_view rawResult);

    bool IsPermission_Friends = false;

private:
    void OnInitComplete();
    void CheckValidateAccessToken(ISocialSdk::Callback complete) const;
    void Request_Login();
    void StartUserLogin(bool result);
    bool TakeFriends(const SocialResult& result);
    [[nodiscard]] const FB_Friends_Data* FindFriend(std::string_view fbUserId) const;

    FriendList _cachedFriends;
    Action<bool> _initCallback;
    Action<bool> _loginCallback;
    Action<> _logoutCallback;
};

}  // namespace glacet
