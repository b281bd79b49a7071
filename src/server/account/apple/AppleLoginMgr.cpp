#include "server/account/apple/AppleLoginMgr.h"

#include "platform/scene/Properties.h"
#include "platform/storage/Json.h"
#include "server/account/apple/AppleLoginUI.h"
#include "server/account/apple/AuthenticationServices.h"

namespace glacet {

void AppleLoginMgr::Configure(const Properties& properties) {
    _loginUi = properties.Ref<AppleLoginUI>("loginUI");
    if (auto* authService = properties.Ref<AuthenticationServices>("authService")) {
        authService->initCall.Add(this, &AppleLoginMgr::OnInit);
        authService->completeCall.Add(this, &AppleLoginMgr::CompleteLogin);
        authService->errorCall.Add(this, &AppleLoginMgr::FailedLogin);
    }
}

void AppleLoginMgr::Login(LoginCallback callback) {
    _loginCallback = std::move(callback);
    AuthenticationServices::SigninRequest();
}

void AppleLoginMgr::OnInit(const std::string& jsonData) {
    const Json state = ParseJson(jsonData).value_or(Json());
    if (JsonInt(state, "status") == static_cast<int>(AuthenticationServices::StatusType::authorized)) {
        _isLogin = true;
        _userId = JsonString(state, "id");
    }
    _isActive = JsonBool(state, "active");
    LogInfo("AppleLoginMgr / OnInit() / IsActive: {}", BoolText(_isActive));
}

void AppleLoginMgr::CompleteLogin(const std::string& jsonData) {
    const Json user = ParseJson(jsonData).value_or(Json());
    std::string id = JsonString(user, "id");
    if (id.empty()) return FailedLogin("The answer names no user");
    _userId = std::move(id);
    _isLogin = true;
    _accessToken = JsonString(user, "token");
    _loginCallback(true, _userId, _accessToken);
}

void AppleLoginMgr::FailedLogin(const std::string& errorMsg) {
    LogError("AppleLoginMgr / FailedLogin() / ErrMsg: {}", errorMsg);
    _isLogin = false;
    _loginCallback(false, _userId, _accessToken);
}

void AppleLoginMgr::ShowLoginUI(Action<> onClick_FB_Callback, Action<> onClick_Apple_Callback,
                                Action<> onClick_Guest_Callback, Action<> onClick_Close_Callback) {
    if (!_loginUi) return;
    _loginUi->Show(std::move(onClick_FB_Callback), std::move(onClick_Apple_Callback),
                   std::move(onClick_Guest_Callback), std::move(onClick_Close_Callback));
}

void AppleLoginMgr::CloseLoginUI() {
    if (_loginUi) _loginUi->Close();
}

bool AppleLoginMgr::IsShowLoginUI() const {
    return _loginUi && _loginUi->IsShow();
}

}  // namespace glacet
