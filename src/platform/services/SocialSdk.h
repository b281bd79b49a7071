/// The social network's SDK: its login, its Graph queries and its app requests. It keeps the login across
/// runs, and answers on the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Event.h"

namespace glacet {

struct SocialResult {
    /// Empty when all went well, and when the player cancelled.
    std::string error;
    std::string rawResult;
    bool cancelled = false;
};

struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
};

struct SocialAppRequest {
    std::string title;
    std::string message;
    /// Without recipients the player picks them.
    std::vector<std::string> recipients;
    std::vector<std::string> filters;
};

class ISocialSdk {
public:
    using Callback = Action<const SocialResult&>;

    virtual ~ISocialSdk() = default;

    /// `onComplete` runs whether or not it worked. `onGameShown` is told when the SDK's own screens cover
    /// the game (false) and uncover it (true).
    virtual void Init(Action<> onComplete, Action<bool> onGameShown) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// Nothing while nobody is logged in.
    [[nodiscard]] virtual const std::optional<SocialAccessToken>& CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) = 0;
    virtual void LogOut() = 0;

    /// A GET of a Graph path with its query; the SDK adds the access token.
    virtual void GraphGet(std::string query, Callback callback) = 0;
    virtual void AppRequest(SocialAppRequest request, Callback callback) = 0;
};

}  // namespace glacet
