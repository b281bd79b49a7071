#include "server/account/facebook/FacebookManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/inject/Container.h"
#include "platform/net/Url.h"
#include "platform/storage/Json.h"

namespace glacet {
namespace {

constexpr const char* kFriendsPermission = "user_friends";
constexpr double kLogoutSeconds = 0.3;

ISocialSdk& Sdk() {
    return Inject<ISocialSdk>();
}

void OnVisibilityChanged(bool isGameShown) {
    Clock::Current().timeScale = isGameShown ? 1 : 0;
}

/// "to" is a list of ids, or already one text.
std::optional<std::string> RecipientsOf(const SocialResult& result) {
    const std::optional<Json> reply = result.error.empty() ? ParseJson(result.rawResult) : std::nullopt;
    if (!reply) return std::nullopt;
    const Json& to = JsonMember(*reply, "to");
    if (!to.is_array()) return JsonAsString(to);
    const auto ids = TryMap<std::vector<std::string>>(to);
    if (!ids) return std::nullopt;
    return fmt::format("{}", fmt::join(*ids, ","));
}

}  // namespace

void FacebookManager::Init(Action<bool> callback_InitResult, Action<bool> callbackLoginResult) {
    _initCallback = std::move(callback_InitResult);
    _loginCallback = std::move(callbackLoginResult);
    if (Sdk().IsInitialized()) return OnInitComplete();
    Sdk().Init({this, &FacebookManager::OnInitComplete}, {this, OnVisibilityChanged});
}

void FacebookManager::OnInitComplete() {
    _initCallback(Sdk().IsInitialized());
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    if (!IsLogin()) return;
    CheckValidateAccessToken({this, [this](const SocialResult& result) {
                                  if (!result.error.empty()) return Request_Login();
                                  StartUserLogin(true);
                              }});
}

void FacebookManager::CheckValidateAccessToken(ISocialSdk::Callback complete) const {
    Sdk().GraphGet("/me?access_token=" + PercentEncode(AccessToken()), std::move(complete));
}

bool FacebookManager::IsLogin() const {
    return Sdk().CurrentAccessToken().has_value();
}

std::string FacebookManager::AccessToken() const {
    return IsLogin() ? Sdk().CurrentAccessToken()->tokenString : "";
}

std::string FacebookManager::UserId() const {
    return IsLogin() ? Sdk().CurrentAccessToken()->userId : "";
}

void FacebookManager::Login(Action<bool> callbackLoginResult) {
    _loginCallback = std::move(callbackLoginResult);
    Request_Login();
}

void FacebookManager::Request_Login() {
    Sdk().LogInWithReadPermissions(
        {kFriendsPermission},
        {this, [this](const SocialResult& result) {
             StartUserLogin(result.error.empty() && !IsCheck_RawResultError(result.rawResult));
         }});
}

void FacebookManager::StartUserLogin(bool result) {
    if (!_loginCallback) return;
    if (!result) return _loginCallback(false);
    // Without the permission the friends query answers at once; its failure does not fail the login.
    Request_Permission(
        {this, [this] {
             Request_FriendList({this, [this](bool, const FriendList&) { _loginCallback(true); }});
         }});
}

void FacebookManager::Logout(Action<> callback_Logout) {
    _logoutCallback = std::move(callback_Logout);
    if (!IsLogin()) return;
    Sdk().LogOut();
    After(this, Seconds(kLogoutSeconds), [this] { _logoutCallback(); });
}

void FacebookManager::Request_Permission(Action<> completeCallbak) {
    Sdk().GraphGet("/me/permissions",
                   {this, [this, completeCallbak](const SocialResult& result) {
                        if (!result.error.empty())
                            return LogWarning("FacebookManager / Request_Permission() / {}", result.error);
                        SetUserPermission(result.rawResult);
                        completeCallbak();
                    }});
}

void FacebookManager::SetUserPermission(std::string_view rawResult) {
    const auto permissions = TryMapText<FB_Permission>(rawResult);
    if (!permissions) return;
    IsPermission_Friends = std::ranges::any_of(permissions->Datas, [](const FB_Permission_Data& entry) {
        return entry.Permission == kFriendsPermission && entry.Status == "granted";
    });
}

void FacebookManager::Request_FriendList(Action<bool, const FriendList&> callbackResult) {
    if (!IsPermission_Friends) return callbackResult(false, {});
    Sdk().GraphGet("/me/friends?fields=id,name,first_name,picture&offset=0&limit=1000",
                   {this, [this, callbackResult](const SocialResult& result) {
                        // When the query itself fails, the friends of the last one still serve.
                        const bool isUsable = !result.error.empty() || TakeFriends(result);
                        callbackResult(isUsable, _cachedFriends);
                    }});
}

bool FacebookManager::TakeFriends(const SocialResult& result) {
    if (IsCheck_RawResultError(result.rawResult)) return false;
    auto friends = TryMapText<FB_Friends>(result.rawResult);
    if (!friends) return false;
    _cachedFriends.clear();
    for (FB_Friends_Data& entry : friends->data) {
        if (!FindFriend(entry.id)) _cachedFriends.push_back(std::move(entry));
    }
    return true;
}

void FacebookManager::Request_UserName(std::string_view fbUserId, Action<const std::string&> callback) {
    Sdk().GraphGet(fmt::format("/{}?fields=first_name", PercentEncode(fbUserId)),
                   {this, [callback](const SocialResult& result) {
                        const std::optional<Json> reply = ParseJson(result.rawResult);
                        callback(reply ? JsonString(*reply, "first_name") : "");
                    }});
}

void FacebookManager::AppRequest(std::vector<std::string> friends, std::string title, std::string msg,
                                 int sendType, Action<bool, int, const std::string&> callback) {
    Sdk().AppRequest({.title = std::move(title), .message = std::move(msg), .recipients = std::move(friends)},
                     {this, [callback, sendType](const SocialResult& result) {
                          const std::optional<std::string> recipients = RecipientsOf(result);
                          callback(recipients.has_value(), sendType, recipients.value_or(""));
                      }});
}

std::vector<std::string> FacebookManager::GetFriendIdList() const {
    std::vector<std::string> ids;
    ids.reserve(_cachedFriends.size());
    for (const FB_Friends_Data& entry : _cachedFriends) ids.push_back(entry.id);
    return ids;
}

std::string FacebookManager::GetFriendFirstName(std::string_view fbUserId) const {
    const FB_Friends_Data* entry = FindFriend(fbUserId);
    return entry ? entry->first_name : "";
}

std::string FacebookManager::GetFriendFullName(std::string_view fbUserId) const {
    const FB_Friends_Data* entry = FindFriend(fbUserId);
    return entry ? entry->name : "";
}

const FB_Friends_Data* FacebookManager::FindFriend(std::string_view fbUserId) const {
    const auto found = std::ranges::find(_cachedFriends, fbUserId, &FB_Friends_Data::id);
    return found == _cachedFriends.end() ? nullptr : &*found;
}

bool FacebookManager::IsCheck_RawResultError(std::string_view rawResult) {
    const std::optional<Json> reply = ParseJson(rawResult);
    if (!reply || !reply->is_object()) return true;
    return reply->contains("error_code") || reply->contains("cancelled") || reply->contains("error");
}

}  // namespace glacet
