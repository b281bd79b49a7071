/// Keeps the state of sign-in with Apple, from the bridge's answers, and shows the choice of account. The
/// game stores none of it: the bridge's first answer restores it.
///
///     <AppleLoginMgr authService="AuthenticationServices" loginUI="AppleLoginUI"/>
#pragma once

#include <string>

#include "framework/app/MonoSingleton.h"

namespace glacet {

class AppleLoginUI;

class AppleLoginMgr final : public MonoSingleton<AppleLoginMgr> {
public:
    /// Success, the user id and the token.
    using LoginCallback = Action<bool, const std::string&, const std::string&>;

    void Configure(const Properties& properties) override;

    [[nodiscard]] bool IsLogin() const { return _isLogin; }
    /// Whether the platform offers this sign-in.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] const std::string& UserID() const { return _userId; }
    /// The identity token of this run's last sign-in.
    [[nodiscard]] const std::string& AccessToken() const { return _accessToken; }

    void Login(LoginCallback callback);
    /// The id and the token stay, and the platform is not told.
    void Logout() { _isLogin = false; }

    void ShowLoginUI(Action<> onClick_FB_Callback, Action<> onClick_Apple_Callback,
                     Action<> onClick_Guest_Callback, Action<> onClick_Close_Callback = {});
    void CloseLoginUI();
    [[nodiscard]] bool IsShowLoginUI() const;

    /// The bridge's answers.
    void OnInit(const std::string& jsonData);
    void CompleteLogin(const std::string& jsonData);
    void FailedLogin(const std::string& errorMsg);

private:
    void Start() override { CloseLoginUI(); }

    AppleLoginUI* _loginUi = nullptr;
    bool _isLogin = false;
    bool _isActive = false;
    std::string _userId;
    std::string _accessToken;
    LoginCallback _loginCallback;
};

}  // namespace glacet
