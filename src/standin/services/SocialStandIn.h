/// Stands in for the social network's SDK. The backend issues its tokens and answers its Graph queries.
/// `standin.social.fail` names a step that fails: init, login, graph or request.
#pragma once

#include "platform/services/SocialSdk.h"
#include "standin/services/Dialog.h"

namespace glacet::standin {

class SocialStandIn final : public ISocialSdk, public Owner {
public:
    void Init(Action<> onComplete, Action<bool> onGameShown) override;
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override {}

    [[nodiscard]] const std::optional<SocialAccessToken>& CurrentAccessToken() const override {
        return _token;
    }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) override;
    void LogOut() override;

    void GraphGet(std::string query, Callback callback) override;
    void AppRequest(SocialAppRequest request, Callback callback) override;

private:
    SocialResult LogIn(bool grantsFriends);
    /// A button that uncovers the game and answers with what `act` gives.
    DialogChoice Choice(std::string name, std::string label, Callback callback,
                        std::function<SocialResult()> act);
    void Cover(const Dialog& dialog);
    /// Answers with an error, on the next frame, if that step cannot be taken.
    bool Refuses(std::string_view step, const Callback& callback);

    bool _isInitialized = false;
    std::optional<SocialAccessToken> _token;
    Action<bool> _onGameShown;
};

}  // namespace glacet::standin
